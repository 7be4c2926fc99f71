#pragma once

#include <memory>

namespace quorvel {

// Keeps a listener registered. Destroying it, assigning another subscription to it or calling
// cancel() unregisters the listener: it is not called afterwards, not even for events already
// queued for it.
class Subscription {
public:
    // The registration behind a subscription.
    class Registration {
    public:
        virtual ~Registration() = default;
        virtual void cancel() noexcept = 0;
        [[nodiscard]] virtual bool isActive() const noexcept = 0;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Registration> registration)
        : registration_(std::move(registration)) {}
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { cancel(); }

    void cancel() noexcept;
    // True until cancelled, or until the source closed.
    [[nodiscard]] bool isActive() const noexcept;

private:
    std::shared_ptr<Registration> registration_;
};

}  // namespace quorvel
