#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace quorvel {

// Where every part of a dial of a given size goes; pure numbers, so tests need no pixels.
struct GaugeGeometry {
    double width = 0;
    double height = 0;
    QPointF center;
    double radius = 0;
    double tickLength = 0;
    double labelSize = 0;
    double unitSize = 0;
    double needleWidth = 0;
    double hubRadius = 0;
    double hubDotRadius = 0;

    [[nodiscard]] static GaugeGeometry forSize(QSizeF size);

    // Below 20 in either direction nothing is drawn.
    [[nodiscard]] bool drawable() const { return width >= 20 && height >= 20; }

    // The faint arc inside the scale; a dial too small for it has none rather than one drawn
    // through the centre.
    [[nodiscard]] double innerArcRadius() const { return radius - 20; }
    [[nodiscard]] bool hasInnerArc() const { return innerArcRadius() > 0; }

    // The point at `distance` from the centre along `angle` (clockwise from +x).
    [[nodiscard]] QPointF polar(double angle, double distance) const;

    // Tick j of 5 × count: every fifth is a major tick and longer.
    [[nodiscard]] QLineF tick(int j, int count) const;
    [[nodiscard]] static bool isMajorTick(int j) { return j % 5 == 0; }

    // The centre of label i of count.
    [[nodiscard]] QPointF labelCenter(int i, int count) const;

    // The centre of the unit below the hub.
    [[nodiscard]] QPointF unitCenter() const;

    // The needle for a fraction of the range, from near the centre to just inside the ticks.
    [[nodiscard]] QLineF needle(double fraction) const;

    // A text box of `textSize` centred on `center`, pushed inside the canvas rather than cut.
    [[nodiscard]] QRectF placeText(QPointF center, QSizeF textSize) const;
};

}  // namespace quorvel
