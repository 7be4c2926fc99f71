#include "ui/widgets/pressable_scale.h"

#include <QEnterEvent>
#include <QEvent>
#include <QGraphicsEffect>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

#include "ui/core/active_theme.h"

namespace quorvel {

// Draws the widget scaled about its centre and faded; at rest it draws it untouched.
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
    [[nodiscard]] double scale() const { return scale_; }
    [[nodiscard]] double opacity() const { return opacity_; }

protected:
    void draw(QPainter* painter) override {
        if (scale_ == 1.0 && opacity_ == 1.0) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        const QRectF bounds = boundingRect();
        const QPointF centre = bounds.center();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setOpacity(painter->opacity() * opacity_);
        painter->translate(centre);
        painter->scale(scale_, scale_);
        painter->translate(-centre);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    double scale_ = 1.0;
    double opacity_ = 1.0;
};

namespace {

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
      effect_(new PressableEffect(&child)),
      scaleAnimation_(new QVariantAnimation(this)),
      opacityAnimation_(new QVariantAnimation(this)) {
    child.setGraphicsEffect(effect_);
    child.setAttribute(Qt::WA_Hover);
    child.installEventFilter(this);
    for (QVariantAnimation* animation : {scaleAnimation_, opacityAnimation_}) {
        animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation, &QVariantAnimation::valueChanged, this, [this] {
            effect_->setLook(scaleAnimation_->currentValue().toDouble(),
                             opacityAnimation_->currentValue().toDouble());
        });
    }
    scaleAnimation_->setStartValue(1.0);
    scaleAnimation_->setEndValue(1.0);
    opacityAnimation_->setStartValue(1.0);
    opacityAnimation_->setEndValue(1.0);
}

void PressableScale::setEnabled(bool enabled) {
    options_.enabled = enabled;
    if (!enabled) {
        pressed_ = false;
    }
    refresh();
}

double PressableScale::currentScale() const {
    return effect_->scale();
}
double PressableScale::currentOpacity() const {
    return effect_->opacity();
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
            if (isTouch(event) ||
                static_cast<QMouseEvent*>(event)->source() != Qt::MouseEventNotSynthesized) {
                touching_ = true;
                setHovered(false);
            }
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
    if (hovered_ != hovered) {
        hovered_ = hovered;
        refresh();
    }
}

void PressableScale::refresh() {
    if (child_ == nullptr) {
        return;
    }
    animate(*scaleAnimation_, targetScale(), shownPressed() ? pressDuration : releaseDuration);
    animate(*opacityAnimation_, targetOpacity(), shownHovered() ? hoverDuration : unhoverDuration);
    if (shownHovered()) {
        child_->setCursor(Qt::PointingHandCursor);
    } else {
        child_->unsetCursor();
    }
}

bool PressableScale::interactive() const {
    return options_.enabled && child_ != nullptr && !reducedMotion(*child_);
}

void PressableScale::animate(QVariantAnimation& animation, double target,
                             std::chrono::milliseconds duration) {
    if (animation.endValue().toDouble() == target) {
        return;
    }
    const double from = animation.currentValue().toDouble();
    animation.stop();
    animation.setStartValue(from);
    animation.setEndValue(target);
    if (child_ == nullptr || reducedMotion(*child_)) {
        animation.setDuration(0);
        effect_->setLook(&animation == scaleAnimation_ ? target : currentScale(),
                         &animation == opacityAnimation_ ? target : currentOpacity());
        return;
    }
    animation.setDuration(static_cast<int>(duration.count()));
    animation.start();
}

}  // namespace quorvel
