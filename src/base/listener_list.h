#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/subscription.h"

namespace quorvel {

// The registered listeners of one source. Delivery works on a snapshot taken when an event
// happens: a listener added meanwhile is not called for it, and one cancelled before its turn is
// skipped. Callbacks stay alive while a delivery is using them, so a listener may cancel itself.
template <typename Callbacks>
class ListenerList {
public:
    class Entry final : public Subscription::Registration {
    public:
        explicit Entry(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}
        void cancel() noexcept override { active_ = false; }
        [[nodiscard]] bool isActive() const noexcept override { return active_; }
        [[nodiscard]] const Callbacks& callbacks() const noexcept { return callbacks_; }

    private:
        Callbacks callbacks_;
        bool active_ = true;
    };
    using Snapshot = std::vector<std::shared_ptr<Entry>>;

    Subscription add(Callbacks callbacks) {
        dropCancelled();
        auto entry = std::make_shared<Entry>(std::move(callbacks));
        entries_.push_back(entry);
        return Subscription(std::move(entry));
    }

    [[nodiscard]] Snapshot snapshot() {
        dropCancelled();
        return entries_;
    }

    // Unregisters everyone; returns who was registered.
    Snapshot takeAll() {
        dropCancelled();
        Snapshot taken = std::move(entries_);
        entries_.clear();
        return taken;
    }

    [[nodiscard]] bool empty() const {
        return std::none_of(entries_.begin(), entries_.end(),
                            [](const auto& entry) { return entry->isActive(); });
    }

private:
    void dropCancelled() {
        std::erase_if(entries_, [](const auto& entry) { return !entry->isActive(); });
    }

    Snapshot entries_;
};

}  // namespace quorvel
