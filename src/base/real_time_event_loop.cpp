/*
 * Runs one step per pass, posted work first, then one due timer, and sleeps only when neither is
 * ready. Timers count from origin_ on the steady clock, so changes to the system clock don't move
 * them. Without a deadline, the loop ends once nothing is left.
 */
#include "base/real_time_event_loop.h"

#include <algorithm>
#include <thread>

namespace quorvel {

void RealTimeEventLoop::post(Work work) {
    posted_.push_back(std::move(work));
}

Timer RealTimeEventLoop::startTimer(Duration delay, Work onExpired) {
    return timers_.add(sinceOrigin() + std::max(delay, Duration{0}), std::move(onExpired));
}

void RealTimeEventLoop::run() {
    runUntil(std::nullopt);
}

void RealTimeEventLoop::runFor(Duration duration) {
    runUntil(Steady::now() + duration);
}

void RealTimeEventLoop::runUntil(std::optional<Steady::time_point> deadline) {
    // Forgets a quit() made before this run.
    quitRequested_ = false;
    while (!quitRequested_) {
        if (!posted_.empty()) {
            auto work = std::move(posted_.front());
            posted_.pop_front();
            work();
            continue;
        }
        if (auto expired = timers_.takeDue(sinceOrigin())) {
            (*expired)();
            continue;
        }
        if (deadline && Steady::now() >= *deadline) {
            return;
        }
        auto due = timers_.nextDue();
        if (!due) {
            if (!deadline) {
                return;
            }
            std::this_thread::sleep_until(*deadline);
            continue;
        }
        auto wakeAt = origin_ + *due;
        // With a timer due at 300 ms and a deadline at 200 ms, the loop wakes at 200 and returns
        // with the timer still pending.
        if (deadline) {
            wakeAt = std::min(wakeAt, *deadline);
        }
        std::this_thread::sleep_until(wakeAt);
    }
}

}  // namespace quorvel
