#pragma once

#include <deque>
#include <optional>

#include "base/event_loop.h"
#include "base/timer_queue.h"

namespace quorvel {

// A plain single-threaded event loop on the real clocks, for console programs: timers run on the
// steady clock, now() reads the system clock. It sleeps while nothing is due.
class RealTimeEventLoop final : public EventLoop {
public:
    RealTimeEventLoop() = default;

    void post(Work work) override;
    [[nodiscard]] Timer startTimer(Duration delay, Work onExpired) override;
    [[nodiscard]] Clock::time_point now() const override { return Clock::now(); }

    // Runs until quit() is called or no work and no timer is left.
    void run();
    // Like run(), but returns after `duration` at the latest.
    void runFor(Duration duration);
    // Makes the running loop return after the current step.
    void quit() { quitRequested_ = true; }

private:
    using Steady = std::chrono::steady_clock;

    void runUntil(std::optional<Steady::time_point> deadline);
    [[nodiscard]] Duration sinceOrigin() const { return Steady::now() - origin_; }

    Steady::time_point origin_ = Steady::now();
    std::deque<Work> posted_;
    TimerQueue timers_;
    bool quitRequested_ = false;
};

}  // namespace quorvel
