/*
 * Keeps the latest name given to set() as pending and copies it to the widget in publish(), which
 * runs directly, from a timer, or when focus enters from outside the widget.
 */
#include "ui/shell/paced_accessible_name.h"

#include <QApplication>

#include "ui/logic/frame_scheduler.h"
#include "ui/shell/app_models.h"

namespace quorvel {

PacedAccessibleName::PacedAccessibleName(QWidget& widget)
    : QObject(&widget), widget_(widget), loop_(readModel<FrameScheduler>(widget).loop()) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        if (!within(before) && within(now)) {
            publish();
        }
    });
}

bool PacedAccessibleName::within(const QWidget* widget) const {
    return widget != nullptr && (widget == &widget_ || widget_.isAncestorOf(widget));
}

void PacedAccessibleName::set(const QString& name, const QString& steady) {
    pending_ = name;
    // The text is back to what the widget already says, so a waiting change is dropped.
    if (name == widget_.accessibleName()) {
        timer_.cancel();
        return;
    }
    const bool steadyChanged = steady != steady_;
    steady_ = steady;
    const EventLoop::Duration since = loop_.now() - lastChange_;
    if (!changedOnce_ || steadyChanged || since >= interval) {
        publish();
    } else if (!timer_.isActive()) {
        // A change 300 ms after the last one waits 700 ms; value changes meanwhile only replace
        // pending_, which the timer then publishes.
        timer_ = loop_.startTimer(interval - since, [this] { publish(); });
    }
}

void PacedAccessibleName::publish() {
    timer_.cancel();
    if (pending_ == widget_.accessibleName()) {
        return;
    }
    widget_.setAccessibleName(pending_);
    lastChange_ = loop_.now();
    changedOnce_ = true;
}

}  // namespace quorvel
