/*
 * Keeps timers ordered by due time, each as a pending entry shared between the queue and the
 * caller's handle. Cancelling only marks the entry, which leaves the queue once it reaches the
 * head. An entry goes inactive once, through cancel() or takeDue(), so the count drops once for
 * it.
 */
#include "base/timer_queue.h"

namespace quorvel {

// Shares the pending entry with the queue; cancelling frees the captured work at once, since it
// may hold references that keep other objects alive.
class TimerQueue::Slot final : public Timer::Slot {
public:
    Slot(std::shared_ptr<Pending> pending, std::shared_ptr<std::size_t> activeCount)
        : pending_(std::move(pending)), activeCount_(std::move(activeCount)) {}

    void cancel() noexcept override {
        if (pending_->active) {
            pending_->active = false;
            --*activeCount_;
            // Destroyed on leaving this block, when the entry is already inactive, so a captured
            // handle that cancels again finds nothing to do.
            auto released = std::move(pending_->onExpired);
        }
    }

    [[nodiscard]] bool isActive() const noexcept override { return pending_->active; }

private:
    std::shared_ptr<Pending> pending_;
    std::shared_ptr<std::size_t> activeCount_;
};

Timer TimerQueue::add(Duration due, std::function<void()> onExpired) {
    auto pending = std::make_shared<Pending>();
    pending->onExpired = std::move(onExpired);
    entries_.push(Entry{due, nextOrder_++, pending});
    ++*activeCount_;
    // Sharing the count lets a handle outlive the queue.
    return Timer(std::make_unique<Slot>(std::move(pending), activeCount_));
}

void TimerQueue::dropInactiveHead() {
    while (!entries_.empty() && !entries_.top().pending->active) {
        entries_.pop();
    }
}

std::optional<TimerQueue::Duration> TimerQueue::nextDue() {
    dropInactiveHead();
    if (entries_.empty()) {
        return std::nullopt;
    }
    return entries_.top().due;
}

std::optional<std::function<void()>> TimerQueue::takeDue(Duration limit) {
    dropInactiveHead();
    if (entries_.empty() || entries_.top().due > limit) {
        return std::nullopt;
    }
    auto pending = entries_.top().pending;
    entries_.pop();
    // Inactive before the callback runs, so cancelling its own timer there neither lowers the
    // count twice nor frees the running function.
    pending->active = false;
    --*activeCount_;
    return std::move(pending->onExpired);
}

std::size_t TimerQueue::activeCount() const {
    return *activeCount_;
}

}  // namespace quorvel
