#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "base/subscription.h"

namespace quorvel {

// The registered listeners of one source. Delivery works on a snapshot taken when an event
// happens: a listener added meanwhile is not called for it, and one cancelled before its turn is
// skipped. Callbacks stay alive while a delivery is using them, so a listener may cancel itself.
//
// The list is copied on write: adding a listener or dropping cancelled ones makes a new list, so
// that taking a snapshot, once per event, shares the current one and allocates nothing.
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
    using Entries = std::vector<std::shared_ptr<Entry>>;
    // Never null.
    using Snapshot = std::shared_ptr<const Entries>;

    ListenerList() : entries_(std::make_shared<const Entries>()) {}

    Subscription add(Callbacks callbacks) {
        auto entry = std::make_shared<Entry>(std::move(callbacks));
        auto entries = std::make_shared<Entries>();
        entries->reserve(entries_->size() + 1);
        std::ranges::copy_if(*entries_, std::back_inserter(*entries), isActive);
        entries->push_back(entry);
        entries_ = std::move(entries);
        return Subscription(std::move(entry));
    }

    [[nodiscard]] Snapshot snapshot() {
        dropCancelled();
        return entries_;
    }

    // Unregisters everyone; returns who was registered.
    Snapshot takeAll() {
        dropCancelled();
        return std::exchange(entries_, std::make_shared<const Entries>());
    }

    [[nodiscard]] bool empty() const { return std::ranges::none_of(*entries_, isActive); }

private:
    static bool isActive(const std::shared_ptr<Entry>& entry) { return entry->isActive(); }

    void dropCancelled() {
        if (std::ranges::all_of(*entries_, isActive)) {
            return;
        }
        auto entries = std::make_shared<Entries>();
        std::ranges::copy_if(*entries_, std::back_inserter(*entries), isActive);
        entries_ = std::move(entries);
    }

    Snapshot entries_;
};

}  // namespace quorvel
