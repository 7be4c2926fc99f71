/*
 * Ties listeners to the life of a QObject: each holder is a child of the owner and keeps the
 * subscription, so callers store nothing and Qt's parent ownership deletes it. watch() hands the
 * callback straight to the observable, watchPerFrame() puts a frame refresh between them, and
 * watchAppearance() registers one callback for both the theme and the language.
 */
#include "ui/shell/watch.h"

#include "base/subscription.h"
#include "ui/logic/frame_scheduler.h"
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

// Requests its owner's refresh on every notification; both end with the owner.
class PerFrameHolder final : public QObject {
public:
    PerFrameHolder(QObject& owner, FrameScheduler& frames, Observable& observable,
                   std::function<void()> onChange)
        : QObject(&owner),
          refresh_(frames, std::move(onChange)),
          subscription_(observable.addListener([this] { refresh_.request(); })) {}

private:
    // Declared before the subscription whose listener uses it, so it is built first and destroyed
    // last.
    FrameScheduler::Refresh refresh_;
    Subscription subscription_;
};

}  // namespace

void watchPerFrame(QObject& owner, Observable& observable, std::function<void()> onChange) {
    new PerFrameHolder(owner, AppModels::of(owner).get<FrameScheduler>(), observable,
                       std::move(onChange));
}

void watch(QObject& owner, Observable& observable, std::function<void()> onChange) {
    new SubscriptionHolder(owner, observable.addListener(std::move(onChange)));
}

void watchAppearance(QWidget& widget, std::function<void()> onChange) {
    auto refresh = [&widget, onChange = std::move(onChange)] {
        // An empty callback is allowed and leaves just the repaint.
        if (onChange) {
            onChange();
        }
        widget.update();
    };
    const AppModels& models = AppModels::of(widget);
    watch(widget, models.get<ActiveTheme>(), refresh);
    watch(widget, models.get<LocaleController>(), refresh);
}

}  // namespace quorvel
