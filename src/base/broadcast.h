#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/event_loop.h"
#include "base/listener_list.h"
#include "base/subscription.h"

namespace quorvel {

// An event source with many listeners, each with data, error and done callbacks. A listener sees
// only what is emitted after it subscribed.
//
// Synchronous broadcasts deliver inside emit(). Queued broadcasts (constructed with a loop)
// deliver each event in its own later loop step, in emission order, to the listeners present at
// emission that are still subscribed at delivery. close() sends done once and unregisters
// everyone; emitting to a closed broadcast does nothing.
template <typename T>
class Broadcast {
public:
    using DataHandler = std::function<void(const T&)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;
    using DoneHandler = std::function<void()>;

    Broadcast() = default;
    explicit Broadcast(EventLoop& loop) : loop_(&loop) {}

    Subscription listen(DataHandler onData, ErrorHandler onError = {}, DoneHandler onDone = {}) {
        Callbacks callbacks{std::move(onData), std::move(onError), std::move(onDone)};
        if (closed_) {
            deliver([done = std::move(callbacks.onDone)] {
                if (done) {
                    done();
                }
            });
            return {};
        }
        return listeners_.add(std::move(callbacks));
    }

    // A synchronous broadcast hands `value` itself to its listeners; a queued one keeps a copy
    // (or the moved value) until delivery.
    template <typename Value = T>
    void emit(Value&& value) {
        if (closed_) {
            return;
        }
        if (loop_ == nullptr) {
            deliverData(listeners_.snapshot(), value);
            return;
        }
        loop_->post([snapshot = listeners_.snapshot(), data = T(std::forward<Value>(value))] {
            deliverData(snapshot, data);
        });
    }

    void emitError(std::exception_ptr error) {
        if (closed_) {
            return;
        }
        deliver([snapshot = listeners_.snapshot(), error = std::move(error)] {
            for (const auto& listener : *snapshot) {
                if (listener->isActive() && listener->callbacks().onError) {
                    listener->callbacks().onError(error);
                }
            }
        });
    }

    void close() {
        if (closed_) {
            return;
        }
        closed_ = true;
        deliver([snapshot = listeners_.takeAll()] {
            for (const auto& listener : *snapshot) {
                if (listener->isActive()) {
                    listener->cancel();
                    if (listener->callbacks().onDone) {
                        listener->callbacks().onDone();
                    }
                }
            }
        });
    }

    [[nodiscard]] bool isClosed() const noexcept { return closed_; }
    [[nodiscard]] bool hasListeners() const { return !listeners_.empty(); }

private:
    struct Callbacks {
        DataHandler onData;
        ErrorHandler onError;
        DoneHandler onDone;
    };

    // Delivery never touches the broadcast itself, so a listener may destroy its source.
    static void deliverData(const typename ListenerList<Callbacks>::Snapshot& snapshot,
                            const T& value) {
        for (const auto& listener : *snapshot) {
            if (listener->isActive() && listener->callbacks().onData) {
                listener->callbacks().onData(value);
            }
        }
    }

    void deliver(std::function<void()> delivery) {
        if (loop_ != nullptr) {
            loop_->post(std::move(delivery));
        } else {
            delivery();
        }
    }

    EventLoop* loop_ = nullptr;
    ListenerList<Callbacks> listeners_;
    bool closed_ = false;
};

}  // namespace quorvel
