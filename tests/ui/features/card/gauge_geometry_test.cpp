#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ui/features/card/gauge_geometry.h"
#include "ui/logic/gauge_scale.h"

namespace quorvel {
namespace {

TEST(GaugeGeometryTest, SizesOfA300By200Gauge) {
    const GaugeGeometry g = GaugeGeometry::forSize({300, 200});
    EXPECT_TRUE(g.drawable());
    EXPECT_DOUBLE_EQ(g.radius, 132);
    EXPECT_EQ(g.center, QPointF(150, 160));
    EXPECT_NEAR(g.tickLength, 11.88, 1e-9);
    EXPECT_NEAR(g.labelSize, 11.22, 1e-9);
    EXPECT_NEAR(g.unitSize, 11.88, 1e-9);
    EXPECT_NEAR(g.unitCenter().x(), 150, 1e-9);
    EXPECT_NEAR(g.unitCenter().y(), 190, 1e-9);
    EXPECT_NEAR(g.needleWidth, 2.4, 1e-9);
    EXPECT_NEAR(g.hubRadius, 5.5, 1e-9);
    EXPECT_NEAR(g.hubDotRadius, 2.4, 1e-9);
}

TEST(GaugeGeometryTest, AWideFlatGaugeIsBoundByItsHeight) {
    const GaugeGeometry g = GaugeGeometry::forSize({600, 100});
    EXPECT_DOUBLE_EQ(g.radius, 66);
    EXPECT_EQ(g.center, QPointF(300, 80));
    // The unit would fall below the canvas: it is lifted to H − 0.6 U.
    EXPECT_NEAR(g.unitCenter().y(), 100 - 0.6 * 8.5, 1e-9);
}

TEST(GaugeGeometryTest, SmallGaugesClampTheirSizesAndTinyOnesDrawNothing) {
    const GaugeGeometry small = GaugeGeometry::forSize({40, 30});
    EXPECT_DOUBLE_EQ(small.tickLength, 4);
    EXPECT_DOUBLE_EQ(small.labelSize, 7.5);
    EXPECT_DOUBLE_EQ(small.unitSize, 8.5);
    EXPECT_DOUBLE_EQ(small.needleWidth, 1.5);
    EXPECT_DOUBLE_EQ(small.hubRadius, 3.5);
    EXPECT_DOUBLE_EQ(small.hubDotRadius, 1.4);
    const GaugeGeometry large = GaugeGeometry::forSize({2000, 2000});
    EXPECT_DOUBLE_EQ(large.tickLength, 16);
    EXPECT_DOUBLE_EQ(large.labelSize, 18);
    EXPECT_DOUBLE_EQ(large.unitSize, 18);
    for (const QSizeF size : {QSizeF(19.9, 100), QSizeF(100, 19.9), QSizeF(0, 0)}) {
        EXPECT_FALSE(GaugeGeometry::forSize(size).drawable()) << size.width() << size.height();
    }
    EXPECT_TRUE(GaugeGeometry::forSize({20, 20}).drawable());
}

TEST(GaugeGeometryTest, TicksAndNeedleFollowTheSweep) {
    const GaugeGeometry g = GaugeGeometry::forSize({300, 200});
    const int count = 4;
    // First major tick at the start angle, from R − 1 − T to R − 1.
    const QLineF first = g.tick(0, count);
    EXPECT_NEAR(QLineF(g.center, first.p2()).length(), 131, 1e-9);
    EXPECT_NEAR(QLineF(g.center, first.p1()).length(), 131 - 11.88, 1e-9);
    EXPECT_NEAR(std::atan2(first.p2().y() - 160, first.p2().x() - 150) + 2 * std::numbers::pi,
                gaugeStartAngle, 1e-9);
    // Minor ticks are 0.48 of a major one.
    EXPECT_NEAR(g.tick(1, count).length(), 0.48 * 11.88, 1e-9);
    // The middle tick of an even count points straight up.
    const QLineF middle = g.tick(10, count);
    EXPECT_NEAR(middle.p2().x(), 150, 1e-9);
    EXPECT_NEAR(middle.p2().y(), 160 - 131, 1e-9);
    // Needle at half the range points straight up, from 0.04 R to R − T − 2.
    const QLineF needle = g.needle(0.5);
    EXPECT_NEAR(needle.p1().y(), 160 - 0.04 * 132, 1e-9);
    EXPECT_NEAR(needle.p2().y(), 160 - (132 - 11.88 - 2), 1e-9);
    EXPECT_NEAR(needle.p2().x(), 150, 1e-9);
    // Labels of 0 to 3.3 sit at 0, 1/3, 2/3 and the end of the sweep.
    const QPointF last = g.labelCenter(3, 3);
    const double labelRadius = 132 - 11.88 - 1.55 * 11.22;
    const double endAngle = gaugeStartAngle + gaugeSweep;
    EXPECT_NEAR(last.x(), 150 + labelRadius * std::cos(endAngle), 1e-9);
    EXPECT_NEAR(last.y(), 160 + labelRadius * std::sin(endAngle), 1e-9);
}

TEST(GaugeGeometryTest, TextsArePushedInsideTheCanvas) {
    const GaugeGeometry g = GaugeGeometry::forSize({100, 60});
    struct Case {
        QPointF centre;
        QSizeF size;
        QPointF topLeft;
    };
    const Case cases[] = {
        {{50, 30}, {20, 10}, {40, 25}},  // fits: centred
        {{3, 30}, {20, 10}, {2, 25}},    // near the left edge
        {{99, 30}, {20, 10}, {78, 25}},  // near the right edge
        {{50, 0}, {20, 10}, {40, 1}},    // above the top
        {{50, 59}, {20, 10}, {40, 49}},  // below the bottom
        {{50, 30}, {200, 100}, {2, 1}},  // larger than the canvas: pinned top-left
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.placeText(c.centre, c.size).topLeft(), c.topLeft)
            << c.centre.x() << "," << c.centre.y();
    }
}

}  // namespace
}  // namespace quorvel
