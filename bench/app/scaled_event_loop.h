#pragma once

#include "base/event_loop.h"

namespace quorvel {

// Runs the sensors' clock faster than the wall clock once asked: timers started afterwards
// expire that many times sooner and now() advances that many times faster. The simulated sensors
// send one measurement per 100 ms of their clock, so a speed-up of 10 makes them stream at 100
// readings a second. Sensors start at normal speed: their time-outs allow for a real screen's
// work, not a tenth of it.
class ScaledEventLoop final : public EventLoop {
public:
    explicit ScaledEventLoop(EventLoop& inner);

    void setSpeedUp(int speedUp);

    void post(Work work) override { inner_.post(std::move(work)); }
    [[nodiscard]] Timer startTimer(Duration delay, Work onExpired) override;
    [[nodiscard]] Clock::time_point now() const override;

private:
    EventLoop& inner_;
    int speedUp_ = 1;
    // Where the current speed began, on the wall clock and on the scaled one.
    Clock::time_point wallOrigin_;
    Clock::time_point scaledOrigin_;
};

}  // namespace quorvel
