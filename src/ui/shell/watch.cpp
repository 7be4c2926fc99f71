/*
 * Ties change listeners to the lifetime of a QObject by keeping each subscription in a child of
 * that object.
 */
#include "ui/shell/watch.h"

#include "base/subscription.h"
#include "ui/logic/locale_controller.h"
#include "ui/shell/active_theme.h"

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
    // Not stored anywhere: the owner deletes the holder as its child.
    new SubscriptionHolder(owner, observable.addListener(std::move(onChange)));
}

void watchAppearance(QWidget& widget, std::function<void()> onChange) {
    // Copied into both watches below, so each holds its own `onChange`.
    auto refresh = [&widget, onChange = std::move(onChange)] {
        if (onChange) {
            onChange();
        }
        // Only schedules the repaint, which therefore comes after `onChange` has finished.
        widget.update();
    };
    const AppModels& models = AppModels::of(widget);
    watch(widget, models.get<ActiveTheme>(), refresh);
    watch(widget, models.get<LocaleController>(), refresh);
}

}  // namespace quorvel
