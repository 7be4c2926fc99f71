/*
 * Cancels the slot before dropping it, because destroying a slot need not stop the queued callback
 * by itself.
 */
#include "base/timer.h"

namespace quorvel {

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        cancel();
        slot_ = std::move(other.slot_);
    }
    return *this;
}

void Timer::cancel() noexcept {
    if (slot_) {
        slot_->cancel();
        slot_.reset();
    }
}

bool Timer::isActive() const noexcept {
    return slot_ && slot_->isActive();
}

}  // namespace quorvel
