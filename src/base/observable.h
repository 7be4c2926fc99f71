#pragma once

#include <functional>

#include "base/listener_list.h"
#include "base/subscription.h"

namespace quorvel {

// Change notification for the models that screens show. A model calls notifyListeners() after
// every change of its state; after dispose() it notifies nobody. A listener added during a
// notification is first called on the next one; a listener removed during one is not called
// again.
class Observable {
public:
    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    virtual ~Observable() = default;

    [[nodiscard]] Subscription addListener(std::function<void()> listener);
    [[nodiscard]] bool isDisposed() const noexcept { return disposed_; }

protected:
    void notifyListeners();
    // Ends notification for good and unregisters every listener.
    void disposeListeners();

private:
    ListenerList<std::function<void()>> listeners_;
    bool disposed_ = false;
};

}  // namespace quorvel
