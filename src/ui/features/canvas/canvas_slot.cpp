#include "ui/features/canvas/canvas_slot.h"

#include <QApplication>
#include <QChildEvent>
#include <QGraphicsEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "ui/features/canvas/resize_handle.h"

namespace quorvel {
namespace {

// Draws the widget scaled about its centre, spilling slightly past its edges.
class LiftedEffect final : public QGraphicsEffect {
public:
    explicit LiftedEffect(double scale, QObject* parent) : QGraphicsEffect(parent), scale_(scale) {}

    [[nodiscard]] QRectF boundingRectFor(const QRectF& rect) const override {
        const QPointF centre = rect.center();
        return {centre.x() - rect.width() * scale_ / 2, centre.y() - rect.height() * scale_ / 2,
                rect.width() * scale_, rect.height() * scale_};
    }

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(centre);
        painter->scale(scale_, scale_);
        painter->translate(-centre);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    double scale_;
};

}  // namespace

CanvasSlot::CanvasSlot(Callbacks callbacks, QWidget* parent)
    : QWidget(parent),
      callbacks_(std::move(callbacks)),
      grip_(new ResizeHandle(
          {.onStart = [this] { callbacks_.onResizeStart(); },
           .onUpdate = [this](QPointF movement) { callbacks_.onResizeUpdate(movement); },
           .onEnd = [this] { callbacks_.onResizeEnd(); }},
          this)),
      animation_(new QVariantAnimation(this)) {
    setCursor(Qt::OpenHandCursor);
    // Keyboard users can reach a card; dragging stays a pointer gesture.
    setFocusPolicy(Qt::TabFocus);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    animation_->setDuration(static_cast<int>(settleDuration.count()));
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setGeometry(value.toRect()); });
}

void CanvasSlot::setCard(QWidget* card) {
    card_ = card;
    if (card != nullptr) {
        card->setParent(this);
        watchTree(*card);
        card->show();
    }
    grip_->raise();
    layoutChildren();
}

void CanvasSlot::moveTo(const QRect& target, bool animated) {
    if (!animated) {
        animation_->stop();
        target_ = target;
        setGeometry(target);
        return;
    }
    if (target == target_ &&
        (animation_->state() == QAbstractAnimation::Running || geometry() == target)) {
        return;
    }
    target_ = target;
    animation_->stop();
    if (geometry() == target) {
        return;
    }
    animation_->setStartValue(QRectF(geometry()));
    animation_->setEndValue(QRectF(target));
    animation_->start();
}

void CanvasSlot::setLifted(bool lifted) {
    if (lifted == lifted_) {
        return;
    }
    lifted_ = lifted;
    setGraphicsEffect(lifted ? new LiftedEffect(liftedScale, this) : nullptr);
    grip_->setVisible(!lifted);
    setCursor(lifted ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void CanvasSlot::cancelGestures() {
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        QGuiApplication::restoreOverrideCursor();
        callbacks_.onDragCancel();
    }
    grip_->cancel();
}

void CanvasSlot::watchTree(QObject& object) {
    object.installEventFilter(this);
    for (QObject* child : object.children()) {
        if (child->isWidgetType()) {
            watchTree(*child);
        }
    }
}

bool CanvasSlot::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
        event->type() == QEvent::MouseButtonRelease) {
        if (handleMouse(*this, static_cast<QMouseEvent&>(*event))) {
            return true;
        }
    }
    return QWidget::event(event);
}

bool CanvasSlot::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) {
                watchTree(*child);
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return handleMouse(static_cast<QWidget&>(*watched), static_cast<QMouseEvent&>(*event));
        default:
            return false;
    }
}

bool CanvasSlot::handleMouse(QWidget& watched, QMouseEvent& event) {
    if (withdrawing_) {
        return false;
    }
    const QPointF position = event.globalPosition();
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            // The same press reaches the ancestors of a widget that ignores it; the deepest
            // widget, which sees it first, is the one pressed.
            if (event.button() == Qt::LeftButton && !pressed_) {
                pressed_ = true;
                pressTarget_ = &watched;
                pressPosition_ = position;
                lastPosition_ = position;
            }
            return false;
        case QEvent::MouseMove: {
            if (!pressed_ || !(event.buttons() & Qt::LeftButton)) {
                return false;
            }
            if (!dragging_) {
                if ((position - pressPosition_).manhattanLength() <
                    QApplication::startDragDistance()) {
                    return false;
                }
                dragging_ = true;
                withdrawPress();
                QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
                callbacks_.onDragStart();
            }
            // The first report carries the travel within the drag distance too, so the card
            // stays under the pointer.
            const QPointF movement = position - lastPosition_;
            lastPosition_ = position;
            callbacks_.onDragUpdate(movement);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (event.button() != Qt::LeftButton || !pressed_) {
                return false;
            }
            pressed_ = false;
            if (!dragging_) {
                return false;
            }
            dragging_ = false;
            QGuiApplication::restoreOverrideCursor();
            callbacks_.onDragEnd();
            return true;
        default:
            return false;
    }
}

void CanvasSlot::withdrawPress() {
    // A release far outside the pressed control: it forgets the press without acting on it.
    QWidget* target = pressTarget_;
    if (target == nullptr || target == this) {
        return;
    }
    const QPointF away(-1e6, -1e6);
    QMouseEvent release(QEvent::MouseButtonRelease, away, away, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    withdrawing_ = true;
    QApplication::sendEvent(target, &release);
    withdrawing_ = false;
}

void CanvasSlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void CanvasSlot::hideEvent(QHideEvent* event) {
    cancelGestures();
    QWidget::hideEvent(event);
}

// The canvas draws the focus ring around the card.
void CanvasSlot::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (parentWidget() != nullptr) {
        parentWidget()->update();
    }
}

void CanvasSlot::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (parentWidget() != nullptr) {
        parentWidget()->update();
    }
}

void CanvasSlot::layoutChildren() {
    if (card_ != nullptr) {
        card_->setGeometry(rect());
    }
    grip_->move(width() - ResizeHandle::inset - ResizeHandle::side,
                height() - ResizeHandle::inset - ResizeHandle::side);
}

}  // namespace quorvel
