#pragma once

#include <chrono>
#include <functional>

#include "base/timer.h"

namespace quorvel {

// The one thread's scheduler. Everything in the core reaches time and deferred work through it,
// so the same code runs on the Qt event loop, on a virtual clock in tests and in the CLI.
class EventLoop {
public:
    using Clock = std::chrono::system_clock;
    using Duration = std::chrono::nanoseconds;
    using Work = std::function<void()>;

    EventLoop() = default;
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
    virtual ~EventLoop() = default;

    // Runs `work` in a later step of the loop, after the current one; posted work runs in order.
    virtual void post(Work work) = 0;

    // Runs `onExpired` once after `delay` unless the returned timer is cancelled or destroyed
    // first.
    [[nodiscard]] virtual Timer startTimer(Duration delay, Work onExpired) = 0;

    // Wall-clock time (virtual on a test loop).
    [[nodiscard]] virtual Clock::time_point now() const = 0;
};

}  // namespace quorvel
