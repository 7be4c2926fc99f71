/*
 * Turns a widget's mouse, touch and hover events into pressed and hovered flags, and those into a
 * scale, an opacity and a cursor. Each change of a flag goes through refresh(), which sends two
 * animations towards new targets; their steps store the current values and pass them to the
 * graphics effect that redraws the widget. The event filter returns false on every path, so the
 * widget still handles its own events.
 */
#include "ui/widgets/pressable_scale.h"

#include <QEnterEvent>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsEffect>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/widgets/soft_shadow.h"

#include "ui/shell/active_theme.h"

namespace quorvel {

// Draws the widget scaled about its centre and faded, over an optional soft shadow; at rest and
// without a shadow it draws it untouched.
class PressableEffect : public QGraphicsEffect {
public:
    explicit PressableEffect(QObject* parent) : QGraphicsEffect(parent) {}

    void setLook(double scale, double opacity) {
        if (scale != scale_ || opacity != opacity_) {
            scale_ = scale;
            opacity_ = opacity;
            update();
        }
    }

    void setShadow(const QColor& color, QPointF offset, double blurRadius) {
        if (color != shadowColor_ || offset != shadowOffset_ || blurRadius != blurRadius_) {
            shadowColor_ = color;
            shadowOffset_ = offset;
            blurRadius_ = std::max(0.0, blurRadius);
            // The area the effect covers depends on the shadow, so Qt has to be told that it
            // changed; otherwise a larger shadow could be cut off at the old bounds.
            updateBoundingRect();
            update();
        }
    }

    [[nodiscard]] QRectF boundingRectFor(const QRectF& rect) const override {
        if (!hasShadow()) {
            return rect;
        }
        // A 100 by 40 rect at the origin with offset (0, 4) and blur 12 grows to span -12 to 112
        // across and -8 to 56 down. The union keeps the widget itself covered when the offset
        // exceeds the blur.
        return rect.united(rect.translated(shadowOffset_)
                               .adjusted(-blurRadius_, -blurRadius_, blurRadius_, blurRadius_));
    }

protected:
    void draw(QPainter* painter) override {
        if (scale_ == 1.0 && opacity_ == 1.0 && !hasShadow()) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
        const QPointF centre = sourceBoundingRect().center();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setOpacity(painter->opacity() * opacity_);
        // Moving to the centre and back keeps the centre fixed while scaling: with the centre at x
        // = 50 and a scale of 0.97, the left edge moves from 0 to 1.5.
        painter->translate(centre);
        painter->scale(scale_, scale_);
        painter->translate(-centre);
        if (hasShadow()) {
            const int margin = static_cast<int>(std::ceil(blurRadius_));
            // The shadow image extends past the pixmap by the margin on each side, so it starts
            // that much further up and left. It is drawn first to lie under the widget.
            painter->drawImage(QPointF(offset) + shadowOffset_ - QPointF(margin, margin),
                               softShadow(pixmap.toImage(), margin, shadowColor_));
        }
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    // A fully transparent colour stands for no shadow, which is also the initial state.
    [[nodiscard]] bool hasShadow() const { return shadowColor_.alpha() > 0; }

    double scale_ = 1.0;
    double opacity_ = 1.0;
    QColor shadowColor_ = Qt::transparent;
    QPointF shadowOffset_;
    double blurRadius_ = 0;
};

namespace {

// An event that is no pointer event, or that names no device, counts as not coming from a touch
// screen.
bool isTouch(const QEvent* event) {
    const auto* pointerEvent = dynamic_cast<const QPointerEvent*>(event);
    return pointerEvent != nullptr && pointerEvent->device() != nullptr &&
           pointerEvent->device()->type() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

PressableScale::PressableScale(QWidget& child, Options options)
    : QObject(&child),
      child_(&child),
      options_(options),
      scaleAnimation_(new QVariantAnimation(this)),
      opacityAnimation_(new QVariantAnimation(this)) {
    QGraphicsEffect* existing = child.graphicsEffect();
    if (existing == nullptr || qobject_cast<QGraphicsDropShadowEffect*>(existing) != nullptr) {
        effect_ = new PressableEffect(&child);
        // The shadow's values are copied before the new effect is installed, because
        // setGraphicsEffect() deletes the old one.
        if (const auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(existing)) {
            effect_->setShadow(shadow->color(), shadow->offset(), shadow->blurRadius());
        }
        child.setGraphicsEffect(effect_);
    }
    // Makes Qt send the hover events that eventFilter() listens for.
    child.setAttribute(Qt::WA_Hover);
    child.installEventFilter(this);
    for (QVariantAnimation* animation : {scaleAnimation_, opacityAnimation_}) {
        animation->setEasingCurve(QEasingCurve::OutCubic);
        // A step of either animation reads both values, so the effect is always given a matching
        // pair.
        connect(animation, &QVariantAnimation::valueChanged, this, [this] {
            scale_ = scaleAnimation_->currentValue().toDouble();
            opacity_ = opacityAnimation_->currentValue().toDouble();
            showLook();
        });
    }
    // Giving both ends a value lets animate() compare against a real end value, so a refresh at
    // rest starts nothing.
    scaleAnimation_->setStartValue(1.0);
    scaleAnimation_->setEndValue(1.0);
    opacityAnimation_->setStartValue(1.0);
    opacityAnimation_->setEndValue(1.0);
}

// Disabling drops the press, since a release that arrives while disabled is ignored and would
// leave the flag stuck. The hover flag is kept, so the hover look returns on enabling if the
// pointer is still there.
void PressableScale::setEnabled(bool enabled) {
    options_.enabled = enabled;
    if (!enabled) {
        pressed_ = false;
    }
    refresh();
}

void PressableScale::setShadow(const QColor& color, QPointF offset, double blurRadius) {
    if (effect_ != nullptr) {
        effect_->setShadow(color, offset, blurRadius);
    }
}

double PressableScale::currentScale() const {
    return scale_;
}
double PressableScale::currentOpacity() const {
    return opacity_;
}
bool PressableScale::eventFilter(QObject* watched, QEvent* event) {
    if (watched != child_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::TouchBegin:
            // A finger never hovers, though Qt may have synthesised an enter for it.
            touching_ = true;
            setHovered(false);
            [[fallthrough]];
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A mouse press synthesised from touch counts as touch as well, so it shows the press
            // but no hover.
            if (isTouch(event) ||
                static_cast<QMouseEvent*>(event)->source() != Qt::MouseEventNotSynthesized) {
                touching_ = true;
                setHovered(false);
            }
            // One tap can arrive both as a touch and as a mouse press; the check lets only the
            // first of them start the press.
            if (options_.enabled && !pressed_) {
                setPressed(true);
            }
            break;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            touching_ = false;
            [[fallthrough]];
        case QEvent::MouseButtonRelease:
            if (options_.enabled && pressed_) {
                setPressed(false);
            }
            // A touch that was seen only as mouse events ends here, after which hovering works
            // again.
            if (event->type() == QEvent::MouseButtonRelease) {
                touching_ = false;
            }
            break;
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            if (!touching_ && !isTouch(event)) {
                setHovered(true);
            }
            break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
            setHovered(false);
            break;
        default:
            break;
    }
    return false;
}

void PressableScale::setPressed(bool pressed) {
    pressed_ = pressed;
    refresh();
}

void PressableScale::setHovered(bool hovered) {
    // Hover moves arrive in a stream, and only the first one needs a refresh.
    if (hovered_ != hovered) {
        hovered_ = hovered;
        refresh();
    }
}

void PressableScale::refresh() {
    if (child_ == nullptr) {
        return;
    }
    // The duration depends on the direction: pressing heads for 0.97 in 120 ms, letting go returns
    // to 1.0 in 190 ms.
    animate(*scaleAnimation_, targetScale(), shownPressed() ? pressDuration : releaseDuration);
    animate(*opacityAnimation_, targetOpacity(), shownHovered() ? hoverDuration : unhoverDuration);
    showCursor();
}

void PressableScale::showCursor() {
    // Acting only on a change means the widget's own cursor is saved once, before the hand
    // replaces it. A second pass would save the hand as if it were the widget's own.
    if (shownHovered() == showsHandCursor_) {
        return;
    }
    showsHandCursor_ = shownHovered();
    if (showsHandCursor_) {
        ownCursor_.reset();
        // Only a cursor set on the widget itself is saved. Without one, unsetting the hand later
        // lets the parent's cursor show through again.
        if (child_->testAttribute(Qt::WA_SetCursor)) {
            ownCursor_ = child_->cursor();
        }
        child_->setCursor(Qt::PointingHandCursor);
    } else if (ownCursor_) {
        child_->setCursor(*ownCursor_);
    } else {
        child_->unsetCursor();
    }
}

void PressableScale::showLook() {
    if (effect_ != nullptr) {
        effect_->setLook(scale_, opacity_);
    }
}

bool PressableScale::interactive() const {
    return options_.enabled && child_ != nullptr && !reducedMotion(*child_);
}

void PressableScale::animate(QVariantAnimation& animation, double target,
                             std::chrono::milliseconds duration) {
    // Compared with the end value rather than the current one, so that a refresh towards the same
    // target does not restart a running animation.
    if (animation.endValue().toDouble() == target) {
        return;
    }
    // Starting from the value on screen avoids a jump: a release at 0.985 grows from there to 1.0.
    const double from = animation.currentValue().toDouble();
    animation.stop();
    animation.setStartValue(from);
    animation.setEndValue(target);
    // The animation is not started here, so the target is written straight into the matching field
    // and shown at once.
    if (child_ == nullptr || reducedMotion(*child_)) {
        animation.setDuration(0);
        (&animation == scaleAnimation_ ? scale_ : opacity_) = target;
        showLook();
        return;
    }
    animation.setDuration(static_cast<int>(duration.count()));
    animation.start();
}

}  // namespace quorvel
