/*
 * Scales time around a pair of origins: wall time since wallOrigin_ is multiplied by the speed and
 * added to scaledOrigin_.
 */
#include "bench/app/scaled_event_loop.h"

#include <utility>

namespace quorvel {

ScaledEventLoop::ScaledEventLoop(EventLoop& inner)
    : inner_(inner), wallOrigin_(inner.now()), scaledOrigin_(wallOrigin_) {}

void ScaledEventLoop::setSpeedUp(int speedUp) {
    // Must come first: now() still uses the old speed and origins here, so scaled time continues
    // without a jump.
    scaledOrigin_ = now();
    wallOrigin_ = inner_.now();
    speedUp_ = speedUp;
}

Timer ScaledEventLoop::startTimer(Duration delay, Work onExpired) {
    return inner_.startTimer(delay / speedUp_, std::move(onExpired));
}

EventLoop::Clock::time_point ScaledEventLoop::now() const {
    return scaledOrigin_ + (inner_.now() - wallOrigin_) * speedUp_;
}

}  // namespace quorvel
