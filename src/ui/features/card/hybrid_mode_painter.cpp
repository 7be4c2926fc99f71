/*
 * Draws the glyph in one pass: an open ring with a needle and hub on the left, then three lines of
 * falling length on the right. The painter's state is saved first and restored last, so the
 * caller's pen, brush and transform survive.
 */
#include "ui/features/card/hybrid_mode_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace quorvel {
namespace {

using std::numbers::pi;
constexpr double degreesPerRadian = 180.0 / pi;

}  // namespace

void HybridModePainter::paint(QPainter& painter, QSizeF size) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen widths stretch too: at 36 × 36 the 1.4 dial pen comes out 2.8 wide.
    painter.scale(size.width() / 18, size.height() / 18);

    const QPointF centre(6.3, 9.6);
    const double radius = 3.7;
    const QPen dialPen(color_, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPainterPath ring;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Clockwise on screen from 0.65π over 1.7π; Qt counts counter-clockwise.
    ring.arcMoveTo(box, -0.65 * pi * degreesPerRadian);
    // The arc runs from 117° at the lower left to 63° at the lower right, leaving 54° open at the
    // bottom.
    ring.arcTo(box, -0.65 * pi * degreesPerRadian, -1.7 * pi * degreesPerRadian);
    painter.strokePath(ring, dialPen);

    // Here y grows downwards, so the angle needs no sign change: 219.6° points up and to the left.
    const double needleAngle = 1.22 * pi;
    painter.setPen(dialPen);
    painter.drawLine(centre,
                     centre + QPointF(3 * std::cos(needleAngle), 3 * std::sin(needleAngle)));

    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    painter.drawEllipse(centre, 0.9, 0.9);

    painter.setPen(QPen(color_, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11.4, 7.2), QPointF(15.7, 7.2));
    painter.drawLine(QPointF(11.4, 9.8), QPointF(15.1, 9.8));
    painter.drawLine(QPointF(11.4, 12.4), QPointF(14.4, 12.4));
    painter.restore();
}

}  // namespace quorvel
