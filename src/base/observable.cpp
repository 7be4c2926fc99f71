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
    for (const auto& listener : listeners_.snapshot()) {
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
    for (const auto& listener : listeners_.takeAll()) {
        listener->cancel();
    }
}

}  // namespace quorvel
