/*
 * Fills the first bars_ of the four rising bars with the full colour and leaves the others faint,
 * so 0 or less lights none.
 */
#include "ui/features/rail/signal_painter.h"

#include <QPainter>

#include "ui/shell/painting.h"

namespace quorvel {

std::array<QRectF, 4> SignalPainter::barRects(QSizeF area) {
    std::array<QRectF, 4> bars;
    for (int i = 0; i < 4; ++i) {
        // In an area 10 high the bars are 3, 5, 7 and 9 high, with tops at 7, 5, 3 and 1.
        const double height = 3 + 2 * i;
        bars[static_cast<std::size_t>(i)] = QRectF(3.4 * i, area.height() - height, 2.2, height);
    }
    return bars;
}

void SignalPainter::paint(QPainter& painter, QSizeF area) const {
    const QColor faint = withAlpha(color_, 0.2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto bars = barRects(area);
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(i < bars_ ? color_ : faint);
        painter.drawRoundedRect(bars[static_cast<std::size_t>(i)], 0.8, 0.8);
    }
    painter.restore();
}

}  // namespace quorvel
