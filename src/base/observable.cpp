/*
 * Notifies listeners from a snapshot, so they may come and go during the loop, and disposal
 * permanently cancels them all.
 */
#include "base/observable.h"

namespace quorvel {

Subscription Observable::addListener(std::function<void()> listener) {
    if (disposed_) {
        return {};
    }
    return listeners_.add(std::move(listener));
}

void Observable::notifyListeners() {
    if (disposed_) {
        return;
    }
    const auto listeners = listeners_.snapshot();
    for (const auto& listener : *listeners) {
        // Read between callbacks: a listener may dispose this object during the loop but must not
        // destroy it.
        if (disposed_) {
            return;
        }
        if (listener->isActive()) {
            listener->callbacks()();
        }
    }
}

void Observable::disposeListeners() {
    disposed_ = true;
    const auto listeners = listeners_.takeAll();
    for (const auto& listener : *listeners) {
        listener->cancel();
    }
}

}  // namespace quorvel
