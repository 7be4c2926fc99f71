/*
 * Derives the measures of a dial from its size, then turns scale positions into points and lines
 * on it. forSize() comes first, because the other methods read the centre, radius and text sizes
 * it stores. Angles grow clockwise, since y points down on screen.
 */
#include "ui/features/card/gauge_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/logic/gauge_scale.h"

namespace quorvel {

// For 200 × 150 the centre is (100, 120) and the radius is min(88, 99) = 88. Tick length is then
// 7.92, while the label size of 7.48 is raised to its minimum of 7.5.
GaugeGeometry GaugeGeometry::forSize(QSizeF size) {
    GaugeGeometry g;
    g.width = size.width();
    g.height = size.height();
    g.center = QPointF(g.width / 2, 0.8 * g.height);
    g.radius = std::min(0.44 * g.width, 0.66 * g.height);
    g.tickLength = std::clamp(0.09 * g.radius, 4.0, 16.0);
    g.labelSize = std::clamp(0.085 * g.radius, 7.5, 18.0);
    g.unitSize = std::clamp(0.09 * g.radius, 8.5, 18.0);
    g.needleWidth = std::clamp(0.024 * g.radius, 1.5, 2.4);
    g.hubRadius = std::clamp(0.055 * g.radius, 3.5, 5.5);
    g.hubDotRadius = std::clamp(0.024 * g.radius, 1.4, 2.4);
    return g;
}

QPointF GaugeGeometry::polar(double angle, double distance) const {
    return center + QPointF(std::cos(angle) * distance, std::sin(angle) * distance);
}

QLineF GaugeGeometry::tick(int j, int count) const {
    // The 5.0 forces floating-point division; with integers, every tick before the last would fall
    // on the start angle.
    const double angle = gaugeStartAngle + j / (5.0 * count) * gaugeSweep;
    const double length = isMajorTick(j) ? tickLength : 0.48 * tickLength;
    return {polar(angle, radius - 1 - length), polar(angle, radius - 1)};
}

QPointF GaugeGeometry::labelCenter(int i, int count) const {
    const double angle = gaugeStartAngle + static_cast<double>(i) / count * gaugeSweep;
    return polar(angle, radius - tickLength - 1.55 * labelSize);
}

QPointF GaugeGeometry::unitCenter() const {
    // At 200 × 150 the preferred y of 150 would cut the text, so the second term wins: 150 - 0.6 *
    // 8.5 = 144.9.
    return {width / 2, std::min(0.8 * height + 30, height - 0.6 * unitSize)};
}

QLineF GaugeGeometry::needle(double fraction) const {
    const double angle = gaugeStartAngle + fraction * gaugeSweep;
    return {polar(angle, 0.04 * radius), polar(angle, radius - tickLength - 2)};
}

QRectF GaugeGeometry::placeText(QPointF textCenter, QSizeF textSize) const {
    // std::clamp needs its upper bound to be no less than its lower one. The inner max ensures
    // this for text wider than the canvas, which then starts at 2 and runs over on the right.
    const double left = std::clamp(textCenter.x() - textSize.width() / 2, 2.0,
                                   std::max(2.0, width - textSize.width() - 2));
    const double top = std::clamp(textCenter.y() - textSize.height() / 2, 1.0,
                                  std::max(1.0, height - textSize.height() - 1));
    return {QPointF(left, top), textSize};
}

}  // namespace quorvel
