/*
 * Draws a small battery in two steps: a pure geometry function splits the given area into body,
 * terminal and charge bar, and the painter strokes or fills those parts. The level sets the bar's
 * width and, when it is absent, a fainter outline.
 */
#include "ui/features/rail/battery_painter.h"

#include <QPainter>
#include <algorithm>

#include "ui/shell/painting.h"

namespace quorvel {

BatteryShape BatteryShape::forLevel(std::optional<int> level, QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    BatteryShape shape;
    shape.body = QRectF(0, 0, w - 2, h);
    shape.terminal = QRectF(w - 2 + 0.4, 0.28 * h, 1.3, 0.44 * h);
    if (level && *level > 0) {
        // At 13 wide the full bar is 13 - 2 - 2.4 = 8.6, so level 50 gives 4.3. Level 4 gives 0.34
        // and is dropped as too thin; levels above 100 fill like 100.
        const double width = (w - 2 - 2.4) * std::min(*level, 100) / 100.0;
        if (width > 0.4) {
            shape.charge = QRectF(1.2, 1.2, width, h - 2.4);
        }
    }
    return shape;
}

void BatteryPainter::paint(QPainter& painter, QSizeF area) const {
    const BatteryShape shape = BatteryShape::forLevel(level_, area);
    const QColor outline = withAlpha(color_, level_ ? 0.85 : 0.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(Qt::NoBrush);
    // Stroked half a pixel inside so the outline stays within its area.
    painter.drawRoundedRect(shape.body.adjusted(0.5, 0.5, -0.5, -0.5), 1.8, 1.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(outline);
    painter.drawRoundedRect(shape.terminal, 0.6, 0.6);
    if (shape.charge) {
        painter.setBrush(withAlpha(color_, 0.78));
        painter.drawRoundedRect(*shape.charge, 0.8, 0.8);
    }
    painter.restore();
}

}  // namespace quorvel
