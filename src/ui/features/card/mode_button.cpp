/*
 * Paints one mode button and fades its selected look in and out. setSelected changes the checked
 * state at once and then brings selection_ to 0 or 1, through the animation or directly. Both ways
 * go through showSelection, which stores the value, adjusts the shadow and asks for a repaint.
 * paintEvent reads that value for the strength of the fill.
 */
#include "ui/features/card/mode_button.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/features/card/display_mode_glyph.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/painting.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {

ModeButton::ModeButton(DisplayMode mode, QWidget& parent)
    : OptionButton(&parent),
      mode_(mode),
      feedback_(new PressableScale(*this, {.enabled = true, .hoverOpacity = 1.0})) {
    setFixedSize(targetSize, targetSize);
    setFocusPolicy(Qt::TabFocus);
    animation_.setDuration(static_cast<int>(selectDuration.count()));
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { showSelection(value.toDouble()); });
}

void ModeButton::setSelected(bool selected) {
    // The checked state is already the target of a running fade, so repeating the same call does
    // not restart it.
    if (selected == isChecked()) {
        return;
    }
    setChecked(selected);
    const double target = selected ? 1.0 : 0.0;
    // A fade still running would otherwise go on overwriting the value that the direct path below
    // sets.
    animation_.stop();
    // A switch that is not on screen yet shows its state at once.
    if (reducedMotion(*this) || !isVisible()) {
        showSelection(target);
        return;
    }
    // Starting from the present value avoids a jump: a button deselected at 0.4 fades from 0.4 to
    // 0.
    animation_.setStartValue(selection_);
    animation_.setEndValue(target);
    animation_.start();
}

void ModeButton::setLabel(const QString& label) {
    setToolTip(label);
    setAccessibleName(label);
}

void ModeButton::showSelection(double selection) {
    selection_ = selection;
    // Black at 6 %, one pixel down, blur 6: the selected square sits slightly raised.
    feedback_->setShadow(QColor::fromRgbF(0, 0, 0, static_cast<float>(0.06 * selection)),
                         QPointF(0, 1), 6);
    update();
}

void ModeButton::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown() || underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(qColor(palette.textPrimary), isDown() ? 0.10 : 0.05));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    const QRectF square((width() - squareSize) / 2.0, (height() - squareSize) / 2.0, squareSize,
                        squareSize);
    if (selection_ > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(multiplyAlpha(qColor(palette.surface), selection_));
        painter.drawRoundedRect(square, 8, 8);
    }
    if (showsFocusRing(*this)) {
        painter.setPen(QPen(qColor(palette.accentPrimary), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
    const QRectF glyph(square.center().x() - glyphSize / 2, square.center().y() - glyphSize / 2,
                       glyphSize, glyphSize);
    // The glyph's colour follows the checked state, so it changes at once while the square behind
    // it is still fading.
    DisplayModeGlyph::paint(painter, glyph, mode_,
                            qColor(isChecked() ? palette.textPrimary : palette.textMuted));
}

}  // namespace quorvel
