/*
 * Draws a small chart glyph in two strokes, an L of axes and a zigzag over it, with fixed
 * coordinates that a scaled painter fits to the given size.
 */
#include "ui/features/card/trend_mode_painter.h"

#include <QPainter>
#include <QPolygonF>

namespace quorvel {

void TrendModePainter::paint(QPainter& painter, QSizeF size) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Width and height scale separately, pens included: at 36 × 18 a 1.4 pen is 2.8 wide across
    // and 1.4 high.
    painter.scale(size.width() / 18, size.height() / 18);

    // The axes: up the left, along the bottom.
    painter.setPen(QPen(color_, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{{QPointF(2.6, 2.8), QPointF(2.6, 15.2), QPointF(15.6, 15.2)}});

    painter.setPen(QPen(color_, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{{QPointF(5.2, 10.8), QPointF(7.6, 7.4), QPointF(10.0, 11.6),
                                    QPointF(12.6, 5.6), QPointF(15.2, 7.6)}});
    painter.restore();
}

}  // namespace quorvel
