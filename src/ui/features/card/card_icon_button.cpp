/*
 * Paints a fixed-size button in layers: a tint while hovered or pressed, then the focus ring, then
 * the caller's glyph on top. The glyph is a callback kept for the button's life and run on each
 * paint with a centred square box, so anything it captures by reference must live as long as the
 * button.
 */
#include "ui/features/card/card_icon_button.h"

#include <QPainter>

#include "ui/shell/active_theme.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/painting.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {

CardIconButton::CardIconButton(double glyphSize, PaintGlyph paintGlyph, QWidget& parent)
    : QAbstractButton(&parent), glyphSize_(glyphSize), paintGlyph_(std::move(paintGlyph)) {
    setFixedSize(targetSize, targetSize);
    setFocusPolicy(Qt::TabFocus);
    new PressableScale(*this, {.enabled = true, .hoverOpacity = 1.0});
}

void CardIconButton::setGlyphSize(double glyphSize) {
    if (glyphSize != glyphSize_) {
        glyphSize_ = glyphSize;
        update();
    }
}

void CardIconButton::setLabel(const QString& label) {
    setToolTip(label);
    setAccessibleName(label);
}

void CardIconButton::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1.5 wide ring reaches 0.75 beyond its path, so insetting by 1 keeps it from being cut at
    // the widget's edge.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (isDown() || underMouse()) {
        painter.setPen(Qt::NoPen);
        // A pressed button is usually hovered too; the press decides the strength.
        painter.setBrush(withAlpha(qColor(palette.textPrimary), isDown() ? 0.10 : 0.05));
        painter.drawRoundedRect(area, 8, 8);
    }
    if (showsFocusRing(*this)) {
        painter.setPen(QPen(qColor(palette.accentPrimary), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area, 8, 8);
    }
    // A glyph of 24 in the 44 target starts at (44 - 24) / 2 = 10 on both axes.
    paintGlyph_(painter, QRectF((width() - glyphSize_) / 2, (height() - glyphSize_) / 2, glyphSize_,
                                glyphSize_));
}

}  // namespace quorvel
