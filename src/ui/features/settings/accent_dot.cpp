/*
 * Paints a selectable colour dot and decides whether its check mark is black or white. The checked
 * state and ring_ are kept apart: setSelected changes the first at once and lets the animation
 * carry the second to its target, with a repaint at each step. Theme colours are read while
 * painting, so refresh has just the name to update.
 */
#include "ui/features/settings/accent_dot.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "ui/logic/accent_label.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {

// The alpha byte is ignored. The test holds for a luminance above about 0.337: pure green, at
// 0.7152, gives 0.7652 squared, about 0.586, and counts as light, while pure red, at 0.2126, gives
// about 0.069 and does not.
bool isLightColor(std::uint32_t argb) {
    const auto linear = [](std::uint32_t channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear((argb >> 16) & 0xFFU) +
                             0.7152 * linear((argb >> 8) & 0xFFU) + 0.0722 * linear(argb & 0xFFU);
    constexpr double threshold = 0.15;
    return (luminance + 0.05) * (luminance + 0.05) > threshold;
}

AccentDot::AccentDot(const AccentOption& option, QWidget* parent,
                     std::function<void(std::uint32_t)> onTap)
    : OptionButton(parent), option_(option) {
    setFixedSize(cellSize, cellSize);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    new PressableScale(*this);
    fade_.setDuration(static_cast<int>(ringFade.count()));
    connect(&fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        ring_ = value.toDouble();
        update();
    });
    // onTap is called without a check, so it must not be empty.
    connect(this, &QAbstractButton::clicked, this,
            [this, onTap = std::move(onTap)] { onTap(option_.color); });
    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

void AccentDot::refresh() {
    const QString name = qs(accentLabel(activeLocalizations(*this), option_));
    setToolTip(name);
    setAccessibleName(name);
}

void AccentDot::setSelected(bool selected) {
    if (selected == isChecked()) {
        return;
    }
    setChecked(selected);
    const double target = selected ? 1.0 : 0.0;
    // Stopped first, as a running fade would overwrite the value set below.
    fade_.stop();
    // A dot not yet on screen also takes its ring at once, so it does not fade in when it first
    // appears.
    if (reducedMotion(*this) || !isVisible()) {
        ring_ = target;
        update();
        return;
    }
    // Starting from the present value keeps a reversed fade from jumping: deselected at 0.6, the
    // ring runs from 0.6 to 0.
    fade_.setStartValue(ring_);
    fade_.setEndValue(target);
    fade_.start();
}

void AccentDot::paintEvent(QPaintEvent*) {
    const AppTheme& theme = readModel<ActiveTheme>(*this).theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dot((cellSize - dotSize) / 2.0, (cellSize - dotSize) / 2.0, dotSize, dotSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColor(option_.color));
    painter.drawEllipse(dot);
    if (ring_ > 0) {
        QColor ring = qColor(theme.palette().textPrimary);
        ring.setAlphaF(static_cast<float>(ring.alphaF() * ring_));
        painter.setPen(QPen(ring, ringWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so an inset of half its width keeps the whole ring inside
        // the dot.
        const double half = ringWidth / 2.0;
        painter.drawEllipse(dot.adjusted(half, half, -half, -half));
    }
    if (isChecked()) {
        const QRectF mark(dot.center() - QPointF(markSize / 2.0, markSize / 2.0),
                          QSizeF(markSize, markSize));
        IconPainter::paint(painter, mark, QStringLiteral("check"),
                           isLightColor(option_.color) ? Qt::black : Qt::white);
    }
    if (showsFocusRing(*this)) {
        painter.setPen(QPen(qColor(theme.color(color::ColorRole::primary)), 2));
        painter.setBrush(Qt::NoBrush);
        // The inset of 1 suits the pen of 2: the focus ring fills the outer 2 pixels of the cell
        // and leaves 1 free before the dot, which starts at 3.
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

}  // namespace quorvel
