/*
 * Checks the gauge by painting it into images and comparing pixels, without reference pictures.
 * Inputs go into a painter, which keeps some of its drawing between calls, and a widget on top
 * decides whether new inputs call for a repaint. The tests cover both sides: what must trigger a
 * repaint, and that a painter used again draws the same as a new one.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/features/card/analog_gauge.h"
#include "ui/features/card/gauge_painter.h"

namespace quorvel {
namespace {

GaugeInputs voltmeter(double value) {
    return {.value = value,
            .min = 0,
            .max = 3.3,
            .decimals = 2,
            .color = QColor(0x33, 0x66, 0xCC),
            .unit = "V",
            .textPrimary = QColor(0x0F, 0x1B, 0x2D),
            .textMuted = QColor(0x64, 0x74, 0x8B),
            .surface = Qt::white};
}

// Uses a new painter for each image, so nothing cached can carry over. The transparent ground lets
// anyInk tell drawn pixels by their alpha.
QImage render(const GaugeInputs& inputs, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    GaugePainter painter;
    painter.setInputs(inputs);
    QPainter qpainter(&image);
    painter.paint(qpainter, QSizeF(size));
    return image;
}

bool anyInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(GaugePainterTest, RepaintsOnlyWhenSomethingDrawnChanges) {
    const GaugeInputs base = voltmeter(1.2);
    EXPECT_FALSE(GaugePainter::shouldRepaint(base, base));
    // Each copy differs from the base in one input, so an input missing from the comparison shows
    // up as the index printed on failure.
    std::vector<GaugeInputs> changed(8, base);
    changed[0].value = 1.3;
    changed[1].min = -1;
    changed[2].max = 5;
    changed[3].decimals = 3;
    changed[4].color = Qt::red;
    changed[5].unit = "mV";
    changed[6].textPrimary = Qt::black;
    changed[7].surface = Qt::black;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        EXPECT_TRUE(GaugePainter::shouldRepaint(base, changed[i])) << i;
    }
}

TEST(GaugePainterTest, TinyGaugeDrawsNothingAndANormalOneDraws) {
    EXPECT_FALSE(anyInk(render(voltmeter(1), QSize(19, 200))));
    EXPECT_FALSE(anyInk(render(voltmeter(1), QSize(200, 19))));
    EXPECT_TRUE(anyInk(render(voltmeter(1), QSize(300, 200))));
}

TEST(GaugePainterTest, NewValueRedrawsOverCachedStaticsLikeAFreshPainter) {
    GaugePainter painter;
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    // The painter is kept across the rounds while the image is cleared, so a value left in the
    // cached part would differ from the fresh rendering. The last two values lie outside 0 to 3.3,
    // one on each side.
    for (const double value : {0.5, 2.9, -1.0, 4.0}) {
        painter.setInputs(voltmeter(value));
        image.fill(Qt::transparent);
        QPainter qpainter(&image);
        painter.paint(qpainter, QSizeF(300, 200));
        qpainter.end();
        EXPECT_EQ(image, render(voltmeter(value), QSize(300, 200))) << value;
    }
}

TEST(GaugePainterTest, ValueBeyondTheRangeStopsTheArcAtItsEnds) {
    // Below the range there is no value arc; above it the arc reaches the end of the sweep.
    const QImage below = render(voltmeter(-5), QSize(300, 200));
    const QImage atMin = render(voltmeter(0), QSize(300, 200));
    // Whole images are compared, so nothing at all that the painter draws may differ between -5
    // and 0, not just the arc.
    EXPECT_EQ(below, atMin);
    const QImage above = render(voltmeter(10), QSize(300, 200));
    const QImage atMax = render(voltmeter(3.3), QSize(300, 200));
    EXPECT_EQ(above, atMax);
    EXPECT_NE(atMin, atMax);
}

// Only the inner arc is visible here: every other colour is transparent.
TEST(GaugePainterTest, ADialTooSmallForItsInnerArcLeavesItOut) {
    GaugeInputs innerArcOnly = voltmeter(1);
    innerArcOnly.textPrimary = Qt::transparent;
    innerArcOnly.color = Qt::transparent;
    innerArcOnly.surface = Qt::transparent;
    innerArcOnly.textMuted = Qt::red;
    EXPECT_FALSE(anyInk(render(innerArcOnly, QSize(40, 24)))) << "radius 15.84";
    // The same colours at a normal size do leave ink, which proves that the empty small image is
    // due to its size and not to the inputs.
    EXPECT_TRUE(anyInk(render(innerArcOnly, QSize(300, 200))));
}

TEST(AnalogGaugeTest, SettingTheSameInputsSchedulesNoRepaint) {
    AnalogGauge gauge;
    gauge.resize(300, 200);
    // The return value tells whether a repaint was scheduled. The first inputs count as a change,
    // the same ones again do not.
    EXPECT_TRUE(gauge.setInputs(voltmeter(1.0)));
    EXPECT_FALSE(gauge.setInputs(voltmeter(1.0)));
    GaugeInputs mutedOnly = voltmeter(1.0);
    mutedOnly.textMuted = Qt::red;
    // A different textMuted by itself does not count as a change.
    EXPECT_FALSE(gauge.setInputs(mutedOnly));
    EXPECT_TRUE(gauge.setInputs(voltmeter(1.1)));
}

}  // namespace
}  // namespace quorvel
