/*
 * Follows a left-button drag through an event filter on the application, installed by `press` and
 * removed again by `end`. `handleMove` starts the gesture past the drag distance and reports
 * movements, while `end` closes it for a release, a lost button or a cancel. `onEnd` is called
 * only for a gesture that had started.
 */
#include "ui/features/canvas/pointer_gesture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace quorvel {

PointerGesture::PointerGesture(Qt::CursorShape cursor, Callbacks callbacks, QObject* parent)
    : QObject(parent), cursor_(cursor), callbacks_(std::move(callbacks)) {}

PointerGesture::~PointerGesture() {
    // Destruction takes back the filter and the cursor but makes no callback.
    if (armed_) {
        qApp->removeEventFilter(this);
    }
    if (started_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void PointerGesture::press(QPointF globalPosition) {
    if (armed_) {
        return;
    }
    armed_ = true;
    pressPosition_ = globalPosition;
    lastPosition_ = globalPosition;
    qApp->installEventFilter(this);
}

void PointerGesture::cancel() {
    end(false);
}

void PointerGesture::end(bool released) {
    if (!armed_) {
        return;
    }
    // Both flags are cleared before `onEnd` runs, so a `cancel` from inside it does nothing and a
    // new `press` is accepted.
    armed_ = false;
    qApp->removeEventFilter(this);
    if (!started_) {
        return;
    }
    started_ = false;
    QGuiApplication::restoreOverrideCursor();
    callbacks_.onEnd(released);
}

bool PointerGesture::eventFilter(QObject* watched, QEvent* event) {
    // Every mouse event reaches a widget in the end; its window saw it first.
    if (starting_ || !watched->isWidgetType()) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto& move = static_cast<QMouseEvent&>(*event);
            return handleMove(move.globalPosition(), move.buttons());
        }
        case QEvent::MouseButtonRelease: {
            const auto& release = static_cast<QMouseEvent&>(*event);
            if (release.button() != Qt::LeftButton) {
                return false;
            }
            // Read before `end` clears it: the release of a mere click goes on to the widget,
            // while one that ends a started gesture is consumed.
            const bool wasStarted = started_;
            end(true);
            return wasStarted;
        }
        default:
            return false;
    }
}

bool PointerGesture::handleMove(QPointF position, Qt::MouseButtons buttons) {
    if (!buttons.testFlag(Qt::LeftButton)) {
        end(true);
        return false;
    }
    if (!started_) {
        if ((position - pressPosition_).manhattanLength() < QApplication::startDragDistance()) {
            return false;
        }
        started_ = true;
        QGuiApplication::setOverrideCursor(cursor_);
        // `onStart` may delete this object, after which no member may be touched.
        const QPointer<PointerGesture> alive(this);
        starting_ = true;
        callbacks_.onStart();
        if (alive == nullptr) {
            return true;
        }
        starting_ = false;
        // `onStart` may also have cancelled the gesture; `onEnd` has then run, and no movement may
        // follow it.
        if (!started_) {
            return true;
        }
    }
    // The first report carries the travel within the drag distance too, so that what is dragged
    // stays under the pointer.
    const QPointF movement = position - lastPosition_;
    lastPosition_ = position;
    if (!movement.isNull()) {
        callbacks_.onMove(movement);
    }
    return true;
}

}  // namespace quorvel
