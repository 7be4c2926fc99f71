/*
 * Cancels a registration before letting go of it, because the source may hold it too and would
 * keep calling the listener.
 */
#include "base/subscription.h"

namespace quorvel {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        registration_ = std::move(other.registration_);
    }
    return *this;
}

void Subscription::cancel() noexcept {
    if (registration_) {
        registration_->cancel();
        registration_.reset();
    }
}

bool Subscription::isActive() const noexcept {
    return registration_ && registration_->isActive();
}

}  // namespace quorvel
