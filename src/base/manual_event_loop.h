#pragma once

#include <deque>

#include "base/event_loop.h"
#include "base/timer_queue.h"

namespace quorvel {

// An event loop on a virtual clock that only moves when told to. Tests drive it step by step and
// never sleep; the CLI uses it to run simulated time as fast as the CPU allows.
class ManualEventLoop final : public EventLoop {
public:
    // 2026-01-01T00:00:00Z: a fixed origin keeps virtual timestamps reproducible.
    static constexpr Clock::time_point defaultStart{std::chrono::seconds{1767225600}};

    explicit ManualEventLoop(Clock::time_point start = defaultStart) : start_(start) {}

    void post(Work work) override;
    [[nodiscard]] Timer startTimer(Duration delay, Work onExpired) override;
    [[nodiscard]] Clock::time_point now() const override { return start_ + elapsed_; }

    // Runs posted work, and timers due at the current time, until none is left. Time stands still.
    void runUntilIdle();

    // Moves time forward by `duration`, firing due timers in time order (start order for equal
    // times) and running the work posted between them, then runs until idle at the new time.
    void advance(Duration duration);

    // Virtual time since construction.
    [[nodiscard]] Duration elapsed() const { return elapsed_; }
    [[nodiscard]] std::size_t activeTimerCount() const { return timers_.activeCount(); }
    [[nodiscard]] std::size_t postedCount() const { return posted_.size(); }

private:
    Clock::time_point start_;
    Duration elapsed_{0};
    std::deque<Work> posted_;
    TimerQueue timers_;
};

}  // namespace quorvel
