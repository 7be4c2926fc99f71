/*
 * Collects refresh requests in pending_ and runs them together from one timer, which schedule()
 * starts for the first request and withdraw() cancels once none is left. A Refresh registers by
 * address and withdraws itself when destroyed, so the scheduler must outlive it.
 */
#include "ui/logic/frame_scheduler.h"

#include <algorithm>
#include <utility>

namespace quorvel {

FrameScheduler::Refresh::Refresh(FrameScheduler& scheduler, std::function<void()> run)
    : scheduler_(scheduler), run_(std::move(run)) {}

FrameScheduler::Refresh::~Refresh() {
    scheduler_.withdraw(*this);
}

void FrameScheduler::Refresh::request() {
    if (!pending_) {
        pending_ = true;
        scheduler_.schedule(*this);
    }
}

FrameScheduler::FrameScheduler(EventLoop& loop) : loop_(loop) {}

void FrameScheduler::schedule(Refresh& refresh) {
    pending_.push_back(&refresh);
    if (scheduled_) {
        return;
    }
    scheduled_ = true;
    const EventLoop::Duration sinceLast = loop_.now() - lastFrame_;
    if (!ranOnce_ || sinceLast >= frameInterval) {
        // A timer rather than post(): withdrawing must be able to cancel it.
        frame_ = loop_.startTimer(EventLoop::Duration::zero(), [this] { runFrame(); });
    } else {
        // If the last frame ran 5 ms ago, the timer waits the rest of the roughly 16.7 ms
        // interval, about 11.7 ms.
        frame_ = loop_.startTimer(frameInterval - sinceLast, [this] { runFrame(); });
    }
}

void FrameScheduler::withdraw(Refresh& refresh) noexcept {
    // Nulled rather than erased, because runFrame() may be iterating running_ when one refresh
    // destroys another.
    std::replace(running_.begin(), running_.end(), &refresh, static_cast<Refresh*>(nullptr));
    std::erase(pending_, &refresh);
    if (pending_.empty() && scheduled_) {
        frame_.cancel();
        scheduled_ = false;
    }
}

void FrameScheduler::runFrame() {
    scheduled_ = false;
    lastFrame_ = loop_.now();
    ranOnce_ = true;
    running_.swap(pending_);
    for (Refresh* refresh : running_) {
        if (refresh != nullptr) {
            // Cleared first: the refresh may ask again for the next frame.
            refresh->pending_ = false;
            refresh->run_();
        }
    }
    running_.clear();
}

}  // namespace quorvel
