/*
 * Checks the small hand-drawn glyphs in two ways: by the shapes computed for a given area, and by
 * pixels painted into a QImage. The shape tests compare coordinates without painting, so they can
 * be nearly exact. The pixel tests paint on a white or transparent image and end the QPainter
 * before reading it, or rely on a clear margin between painted and blank pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/features/canvas/dot_grid_painter.h"
#include "ui/features/rail/battery_painter.h"
#include "ui/features/rail/signal_painter.h"
#include "ui/widgets/meter_glyph.h"
#include "ui/widgets/meter_glyph_painter.h"

namespace quorvel {
namespace {

TEST(MeterGlyphTest, LetterStrokesScaleWithTheArea) {
    for (const double width : {26.0, 42.0, 100.0}) {
        // At width 26 the stroke is 0.09 * 26 = 2.34 and the dot's radius 0.62 of that, about
        // 1.45. With true the shape has no crossbar; with false, further down, it has one.
        const MeterLetterShape v = MeterLetterShape::forSize(true, {width, width});
        EXPECT_DOUBLE_EQ(v.strokeWidth, 0.09 * width);
        EXPECT_DOUBLE_EQ(v.dotRadius, 0.62 * 0.09 * width);
        ASSERT_EQ(v.polyline.size(), 3U);
        EXPECT_EQ(v.polyline[1], QPointF(0.5 * width, 0.72 * width));
        EXPECT_EQ(v.dot, QPointF(0.25 * width, 0.27 * width));
        EXPECT_FALSE(v.crossbar.has_value());
    }
    // An area that is not square tells the axes apart: x scales with 100 and y with 50, so (24,
    // 37) is 0.24 of the width and 0.74 of the height. The stroke of 9 comes from the 100.
    const MeterLetterShape a = MeterLetterShape::forSize(false, {100, 50});
    EXPECT_DOUBLE_EQ(a.strokeWidth, 9);
    EXPECT_EQ(a.polyline.front(), QPointF(24, 37));
    EXPECT_EQ(a.polyline[1], QPointF(50, 12.5));
    ASSERT_TRUE(a.crossbar.has_value());
    EXPECT_EQ(*a.crossbar, QLineF(37, 28.5, 63, 28.5));
    EXPECT_EQ(a.dot, QPointF(24, 37));
}

TEST(MeterGlyphTest, RepaintsOnlyWhenTheLetterOrColourChanges) {
    const MeterGlyphPainter v(true, Qt::red);
    // The new painter is asked and the old one passed in; equal settings mean that the picture on
    // screen can stay.
    EXPECT_FALSE(MeterGlyphPainter(true, Qt::red).shouldRepaint(v));
    EXPECT_TRUE(MeterGlyphPainter(false, Qt::red).shouldRepaint(v));
    EXPECT_TRUE(MeterGlyphPainter(true, Qt::blue).shouldRepaint(v));
}

// The share of the glyph's centre that is painted in the kind's colour at full strength.
int strongPixelsInCentre(ChannelKind kind) {
    QImage image(46, 46, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The inner scope destroys the painter, and so finishes the painting, before the pixels
        // are read.
        QPainter painter(&image);
        MeterGlyph::paint(painter, QRectF(0, 0, 46, 46), kind, QColor(0xEA, 0x58, 0x0C));
    }
    int strong = 0;
    // Looks at the middle 22 by 22 pixels, 484 in total, which keeps the outline out of the count.
    for (int y = 12; y < 34; ++y) {
        for (int x = 12; x < 34; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The limits lie around the colour passed in, which is 234, 88, 12. A faint tint over
            // white has far more green and blue and is not counted.
            strong += (pixel.red() > 200 && pixel.green() < 110 && pixel.blue() < 40) ? 1 : 0;
        }
    }
    return strong;
}

TEST(MeterGlyphTest, TemperatureShowsItsSymbolAndVoltageItsLetter) {
    EXPECT_GT(strongPixelsInCentre(ChannelKind::temperature), 40);
    EXPECT_GT(strongPixelsInCentre(ChannelKind::voltage), 40);
    // The tint alone is faint: a blank glyph would have no strong pixel.
    QImage image(46, 46, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        MeterGlyph::paint(painter, QRectF(0, 0, 46, 46), ChannelKind::temperature, Qt::black);
    }
    EXPECT_EQ(image.pixelColor(3, 23).red(), image.pixelColor(4, 23).red());
}

// The dot grid on a white area, drawn whole or only where `exposed` says, like a widget repaint.
QImage dotGrid(QSize size, qreal ratio, const QRectF& exposed) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in logical coordinates while the image holds device
    // pixels: 400 by 300 at 1.25 is 500 by 375.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(exposed);
    DotGridPainter(Qt::black).paint(painter, QSizeF(size), exposed);
    return image;
}

TEST(DotGridPainterTest, DotsStartTwelveInAndRepeatEveryThirty) {
    const QImage image = dotGrid({100, 50}, 1.0, QRectF(0, 0, 100, 50));
    // The next dots would be centred at x = 102 and y = 72, outside the 100 by 50 area, which
    // leaves three columns and two rows.
    for (const int x : {12, 42, 72}) {
        for (const int y : {12, 42}) {
            EXPECT_LT(qGray(image.pixel(x, y)), 255) << x << "," << y;
        }
    }
    // Counting the whole image also catches stray dots, which the checks of the expected positions
    // would miss.
    int marked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            marked += qGray(image.pixel(x, y)) < 255 ? 1 : 0;
        }
    }
    // Each dot of radius 0.9 touches the four pixels around its centre.
    EXPECT_EQ(marked, 6 * 4);
}

TEST(DotGridPainterTest, ARepaintedPartMatchesTheWholeGrid) {
    const QSize size(400, 300);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        const QImage whole = dotGrid(size, ratio, QRectF(QPointF(), QSizeF(size)));
        // The last part runs on to 450 by 350, past the 400 by 300 grid; intersected() cuts the
        // comparison back to the image.
        for (const QRect part : {QRect(37, 41, 150, 70), QRect(0, 0, 30, 30), QRect(299, 11, 3, 3),
                                 QRect(350, 250, 100, 100)}) {
            const QImage repainted = dotGrid(size, ratio, part);
            // Inside the part: at 1.5 its edges fall inside device pixels, which it then only
            // partly covers.
            const QRect pixels = QRectF(QRectF(part).topLeft() * ratio, QSizeF(part.size()) * ratio)
                                     .toAlignedRect()
                                     .adjusted(1, 1, -1, -1)
                                     .intersected(whole.rect());
            // The first part at 1.5 spans x from 55.5 to 280.5. Aligning widens that to 55 to 281,
            // and taking one pixel off each side leaves 56 to 280, which the clip covers fully.
            EXPECT_EQ(repainted.copy(pixels), whole.copy(pixels))
                << ratio << " " << part.x() << "," << part.y();
        }
    }
}

TEST(BatteryPainterTest, ChargeFillsWithTheLevel) {
    const QSizeF area = BatteryPainter::size;
    const BatteryShape full = BatteryShape::forLevel(100, area);
    EXPECT_EQ(full.body, QRectF(0, 0, 11, 7));
    EXPECT_NEAR(full.terminal.left(), 11.4, 1e-12);
    EXPECT_NEAR(full.terminal.top(), 0.28 * 7, 1e-12);
    EXPECT_NEAR(full.terminal.height(), 0.44 * 7, 1e-12);
    ASSERT_TRUE(full.charge.has_value());
    // The charge sits 1.2 inside the 11 by 7 body on each side, so a full one is 11 - 2.4 = 8.6
    // wide and 4.6 high.
    EXPECT_NEAR(full.charge->width(), 8.6, 1e-12);
    EXPECT_NEAR(full.charge->height(), 4.6, 1e-12);
    EXPECT_EQ(full.charge->topLeft(), QPointF(1.2, 1.2));

    struct Case {
        std::optional<int> level;
        std::optional<double> width;
    };
    // The width is the clamped level's share of 8.6: 50 gives 4.3, and 150 counts as 100. At 5 the
    // 0.43 is still shown, at 4 it is dropped, so the cut-off lies between 0.344 and 0.43.
    const Case cases[] = {
        {50, 4.3}, {150, 8.6},        {4, std::nullopt},  // 0.344 is too thin to show
        {5, 0.43}, {0, std::nullopt}, {-5, std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const BatteryShape shape = BatteryShape::forLevel(c.level, area);
        // Asserted first, because the width below is read from the optional; -999 stands for a
        // missing level in the message.
        ASSERT_EQ(shape.charge.has_value(), c.width.has_value()) << c.level.value_or(-999);
        if (c.width) {
            EXPECT_NEAR(shape.charge->width(), *c.width, 1e-12) << *c.level;
        }
    }
}

TEST(SignalPainterTest, BarsRiseFromTheBottomEdge) {
    const auto bars = SignalPainter::barRects(SignalPainter::size);
    for (int i = 0; i < 4; ++i) {
        const QRectF& bar = bars[static_cast<std::size_t>(i)];
        // A bar of 2.2 and a gap of 1.2 make the step of 3.4. The heights are 3, 5, 7 and 9, and
        // the last bar ends at 12.4.
        EXPECT_NEAR(bar.left(), 3.4 * i, 1e-12);
        EXPECT_DOUBLE_EQ(bar.width(), 2.2);
        EXPECT_DOUBLE_EQ(bar.height(), 3 + 2 * i);
        EXPECT_DOUBLE_EQ(bar.bottom(), 10);
    }
    const SignalPainter two(2, Qt::gray);
    EXPECT_FALSE(SignalPainter(2, Qt::gray).shouldRepaint(two));
    EXPECT_TRUE(SignalPainter(3, Qt::gray).shouldRepaint(two));
    EXPECT_TRUE(BatteryPainter(40, Qt::gray).shouldRepaint(BatteryPainter(std::nullopt, Qt::gray)));
}

// "At N % opacity" gives that opacity even when the colour handed in is already faded.
TEST(RailPaintersTest, OpacitiesAreSetRatherThanMultiplied) {
    // Paints at ten times the size, so pixel (120, 35) is the point (12, 3.5) of the glyph, well
    // inside a shape and clear of its smoothed edges. The transparent background leaves the
    // painter's own alpha to be read.
    const auto alphaAt = [](const auto& painter, QSizeF area, QPoint pixel) {
        QImage image((area * 10).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter qpainter(&image);
        qpainter.scale(10, 10);
        painter.paint(qpainter, area);
        qpainter.end();
        return image.pixelColor(pixel).alphaF();
    };
    QColor faint(0x64, 0x74, 0x8B);
    faint.setAlphaF(0.6F);
    // The terminal of a battery without a level, and the charge of one at 50 %.
    EXPECT_NEAR(alphaAt(BatteryPainter(std::nullopt, faint), BatteryPainter::size, {120, 35}), 0.5,
                0.01);
    // Multiplying with the colour's 0.6 would give about 0.47 here and 0.3 for the terminal above.
    EXPECT_NEAR(alphaAt(BatteryPainter(50, faint), BatteryPainter::size, {30, 35}), 0.78, 0.01);
    QColor warning(0xD9, 0x77, 0x06);
    warning.setAlphaF(0.9F);
    // The lit first bar keeps the colour; the unlit last one is at 20 %.
    EXPECT_NEAR(alphaAt(SignalPainter(1, warning), SignalPainter::size, {11, 90}), 0.9, 0.01);
    // The tolerance has to stay below 0.02, since multiplying would give 0.9 * 0.2 = 0.18.
    EXPECT_NEAR(alphaAt(SignalPainter(1, warning), SignalPainter::size, {112, 60}), 0.2, 0.01);
}

TEST(MeterGlyphTest, TheLetterIsDrawnInsideTheOutline) {
    EXPECT_EQ(MeterGlyph::letterArea(QRectF(0, 0, 46, 46)), QRectF(1, 1, 44, 44));
    // The letter area is inset by 1 on each side and stays square: the width of 34 leaves 32,
    // although the height of 40 would allow 38.
    EXPECT_EQ(MeterGlyph::letterArea(QRectF(10, 20, 34, 40)), QRectF(11, 21, 32, 32));
    const MeterLetterShape shape =
        MeterLetterShape::forSize(true, MeterGlyph::letterArea(QRectF(0, 0, 46, 46)).size());
    EXPECT_NEAR(shape.strokeWidth, 0.09 * 44, 1e-12);
}

}  // namespace
}  // namespace quorvel
