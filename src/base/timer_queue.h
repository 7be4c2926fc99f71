#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "base/timer.h"

namespace quorvel {

// Pending one-shot timers ordered by due time, then by start order. Times are offsets from the
// owning loop's origin, so a virtual and a real clock can share it.
class TimerQueue {
public:
    using Duration = std::chrono::nanoseconds;

    Timer add(Duration due, std::function<void()> onExpired);

    // The due time of the earliest timer still active.
    [[nodiscard]] std::optional<Duration> nextDue();

    // Removes the earliest active timer due at or before `limit` and returns its work; nothing
    // when no timer is due.
    std::optional<std::function<void()>> takeDue(Duration limit);

    [[nodiscard]] std::size_t activeCount() const;

private:
    struct Pending {
        bool active = true;
        std::function<void()> onExpired;
    };
    struct Entry {
        Duration due;
        std::uint64_t order;
        std::shared_ptr<Pending> pending;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };
    class Slot;

    void dropInactiveHead();

    std::priority_queue<Entry, std::vector<Entry>, Later> entries_;
    std::uint64_t nextOrder_ = 0;
    std::shared_ptr<std::size_t> activeCount_ = std::make_shared<std::size_t>(0);
};

}  // namespace quorvel
