/*
 * Advances virtual time by hopping from one due timer to the next, without sleeping. Posted work
 * runs before a due timer, and both may add more of either.
 */
#include "base/manual_event_loop.h"

#include <algorithm>

namespace quorvel {

void ManualEventLoop::post(Work work) {
    posted_.push_back(std::move(work));
}

Timer ManualEventLoop::startTimer(Duration delay, Work onExpired) {
    return timers_.add(elapsed_ + std::max(delay, Duration{0}), std::move(onExpired));
}

void ManualEventLoop::runUntilIdle() {
    for (;;) {
        if (!posted_.empty()) {
            auto work = std::move(posted_.front());
            posted_.pop_front();
            work();
        } else if (auto expired = timers_.takeDue(elapsed_)) {
            (*expired)();
        } else {
            return;
        }
    }
}

void ManualEventLoop::advance(Duration duration) {
    const Duration target = elapsed_ + std::max(duration, Duration{0});
    // Drains the old time first, so work posted before the call starts its timers from there: at
    // 10 ns, a 5 ns timer falls due at 15, inside advance(10).
    runUntilIdle();
    for (auto due = timers_.nextDue(); due && *due <= target; due = timers_.nextDue()) {
        elapsed_ = std::max(elapsed_, *due);
        runUntilIdle();
    }
    elapsed_ = target;
    runUntilIdle();
}

}  // namespace quorvel
