#include "ui/core/watch.h"

#include "base/subscription.h"

namespace quorvel {

namespace {

// A child of the owner, so that the subscription ends when the owner is destroyed.
class SubscriptionHolder final : public QObject {
public:
    SubscriptionHolder(QObject& owner, Subscription subscription)
        : QObject(&owner), subscription_(std::move(subscription)) {}

private:
    Subscription subscription_;
};

}  // namespace

void watch(QObject& owner, Observable& observable, std::function<void()> onChange) {
    new SubscriptionHolder(owner, observable.addListener(std::move(onChange)));
}

}  // namespace quorvel
