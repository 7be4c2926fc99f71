/*
 * Holds one card with a resize grip above it, moves it between rectangles, with or without
 * animation, and turns a press anywhere on the card into a possible drag. An event filter on the
 * card's widgets reports left presses to the drag gesture without consuming them, so controls keep
 * working until a drag really starts. At that point the pressed control is made to forget its
 * press, and the callbacks receive the start, the movements and either an end or a cancel. Hiding
 * the slot cancels both gestures.
 */
#include "ui/features/canvas/canvas_slot.h"

#include <QApplication>
#include <QChildEvent>
#include <QGraphicsEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "ui/features/canvas/pointer_gesture.h"
#include "ui/features/canvas/resize_handle.h"

namespace quorvel {
namespace {

// Draws the widget scaled about its centre, spilling slightly past its edges.
class LiftedEffect final : public QGraphicsEffect {
public:
    explicit LiftedEffect(double scale, QObject* parent) : QGraphicsEffect(parent), scale_(scale) {}

    // Qt clips the effect to this rectangle, so it has to grow with the scale. For example, a
    // width of 200 from x = 0 at scale 1.1 gives 220 from x = -10.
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
        // The transforms act on the pixmap in reverse order: the centre moves to the origin, the
        // scaling happens there, and the centre moves back. Scaling alone would also shift the
        // card away from the pointer.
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
      animation_(new QVariantAnimation(this)),
      drag_(new PointerGesture(
          Qt::ClosedHandCursor,
          {.onStart =
               [this] {
                   // The press is withdrawn before the owner hears of the drag, so that releasing
                   // the pointer at the end cannot also click the control where it began.
                   withdrawPress();
                   callbacks_.onDragStart();
               },
           .onMove = [this](QPointF movement) { callbacks_.onDragUpdate(movement); },
           .onEnd =
               [this](bool released) {
                   if (released) {
                       callbacks_.onDragEnd();
                   } else {
                       callbacks_.onDragCancel();
                   }
               }},
          this)) {
    setCursor(Qt::OpenHandCursor);
    // Keyboard users can reach a card; dragging stays a pointer gesture.
    setFocusPolicy(Qt::TabFocus);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    animation_->setDuration(static_cast<int>(settleDuration.count()));
    // Each step sets the real geometry, so resizeEvent lays out the card and the grip again
    // whenever the size changes on the way.
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setGeometry(value.toRect()); });
}

// The slot becomes the card's parent, which hides the card until show. The filter is not installed
// on the slot itself, so the new card has to be watched here explicitly. A null card only clears
// the pointer.
void CanvasSlot::setCard(QWidget* card) {
    card_ = card;
    if (card != nullptr) {
        card->setParent(this);
        watchTree(*card);
        card->show();
    }
    // A newly added child lies on top of its siblings and would cover the grip.
    grip_->raise();
    layoutChildren();
}

// target_ is where the slot is heading, which differs from geometry() while the animation runs. An
// unanimated move stops the animation first, as its next step would otherwise overwrite the new
// place.
void CanvasSlot::moveTo(const QRect& target, bool animated) {
    if (!animated) {
        animation_->stop();
        target_ = target;
        setGeometry(target);
        return;
    }
    // A repeated call for the same target leaves a running animation alone; restarting it every
    // time would begin the easing anew and delay the arrival.
    if (target == target_ &&
        (animation_->state() == QAbstractAnimation::Running || geometry() == target)) {
        return;
    }
    target_ = target;
    animation_->stop();
    if (geometry() == target) {
        return;
    }
    // Starts from the present geometry, so a slot redirected halfway continues from there without
    // a jump.
    animation_->setStartValue(QRectF(geometry()));
    animation_->setEndValue(QRectF(target));
    animation_->start();
}

void CanvasSlot::setLifted(bool lifted) {
    if (lifted == lifted_) {
        return;
    }
    lifted_ = lifted;
    // The widget owns its effect and deletes the former one when another or null is set, so
    // nothing has to be freed here. The early return above avoids replacing the effect on repeated
    // calls.
    setGraphicsEffect(lifted ? new LiftedEffect(liftedScale, this) : nullptr);
    grip_->setVisible(!lifted);
    setCursor(lifted ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

bool CanvasSlot::dragging() const {
    return drag_->started();
}

void CanvasSlot::cancelGestures() {
    drag_->cancel();
    grip_->cancel();
}

// Goes down through the whole tree but leaves out child windows such as menus. Watching an object
// twice does no harm, because Qt keeps a filter only once per object.
void CanvasSlot::watchTree(QObject& object) {
    object.installEventFilter(this);
    for (QObject* child : object.children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) {
            watchTree(*child);
        }
    }
}

// Sees presses on the slot's own area, which the filter does not cover, and those that the card's
// widgets ignored and passed up.
bool CanvasSlot::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        notePress(*this, *event);
    }
    return QWidget::event(event);
}

bool CanvasSlot::eventFilter(QObject* watched, QEvent* event) {
    // Widgets that the card creates later are watched as they are added, otherwise a drag could
    // not begin on them.
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            watchTree(*child);
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        notePress(static_cast<QWidget&>(*watched), *event);
    }
    // Nothing is consumed: the watched widget handles the event as usual.
    return false;
}

void CanvasSlot::notePress(QWidget& watched, const QEvent& event) {
    // A menu the card opened is a window of its own, though a child of the card: its items take
    // their presses. It may have been made a window after it was watched.
    const auto& press = static_cast<const QMouseEvent&>(event);
    if (press.button() != Qt::LeftButton || drag_->armed() || watched.window() != window()) {
        return;
    }
    // The same press reaches the ancestors of a widget that ignores it; the deepest widget,
    // which sees it first, is the one pressed.
    pressTarget_ = &watched;
    // The global position is used because local coordinates would shift as the slot moves under
    // the pointer.
    drag_->press(press.globalPosition());
}

void CanvasSlot::withdrawPress() {
    // A release far outside the pressed control: it forgets the press without acting on it.
    QWidget* target = pressTarget_;
    if (target == nullptr || target == this) {
        return;
    }
    // So far out that the release counts as outside the control, and a button does not take it for
    // a click.
    const QPointF away(-1e6, -1e6);
    QMouseEvent release(QEvent::MouseButtonRelease, away, away, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Delivered before the call returns, so the control has let go by the time onDragStart runs.
    // The slot's own filter passes releases through untouched.
    QApplication::sendEvent(target, &release);
}

void CanvasSlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void CanvasSlot::hideEvent(QHideEvent* event) {
    // A hidden slot can no longer follow the pointer, so an unfinished gesture is ended here
    // instead of waiting for a release.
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
    // The ring is painted by the parent, so repainting the slot alone would leave it standing
    // after the focus has gone.
    if (parentWidget() != nullptr) {
        parentWidget()->update();
    }
}

// The card fills the slot, and the grip keeps a fixed distance from the bottom right corner. Runs
// on every resize and after a change of card.
void CanvasSlot::layoutChildren() {
    if (card_ != nullptr) {
        card_->setGeometry(rect());
    }
    grip_->move(width() - ResizeHandle::inset - ResizeHandle::side,
                height() - ResizeHandle::inset - ResizeHandle::side);
}

}  // namespace quorvel
