/*
 * Checks that IconPainter has an icon for each channel kind, renders in one colour at the device
 * resolution, and reuses renderings from a cache of limited size. Reuse is detected through
 * QPixmap::cacheKey(), which is equal for copies that share their data and differs for a fresh
 * rendering.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "domain/models/channel_kind.h"
#include "ui/logic/sensor_icon.h"
#include "ui/shell/icon_painter.h"

namespace quorvel {
namespace {

TEST(IconPainterTest, EverySensorIconIsBundled) {
    for (const ChannelKind kind : allChannelKinds) {
        const std::string_view name = sensorIcon(kind);
        // A string_view need not end in a null character, so its length is passed along.
        EXPECT_TRUE(IconPainter::has(QString::fromUtf8(name.data(), qsizetype(name.size()))))
            << name;
    }
    EXPECT_FALSE(IconPainter::has("no_such_icon"));
    // An unknown name yields a null pixmap, which callers can test for, rather than an exception.
    EXPECT_TRUE(IconPainter::pixmap("no_such_icon", 24, Qt::red).isNull());
}

TEST(IconPainterTest, DrawsOnlyInTheRequestedColourAtTheRequestedSize) {
    const QColor colour(0x12, 0x9A, 0x56);
    const QPixmap icon = IconPainter::pixmap("thermostat", 48, colour, 2.0);
    ASSERT_FALSE(icon.isNull());
    // 48 logical pixels at a ratio of 2.0 make 96 device pixels.
    EXPECT_EQ(icon.size(), QSize(96, 96));
    EXPECT_DOUBLE_EQ(icon.devicePixelRatio(), 2.0);
    const QImage image = icon.toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Partly transparent edge pixels are skipped, since premultiplied storage can round
            // their colour; full alpha keeps it exact.
            if (pixel.alpha() == 255) {
                ++opaque;
                EXPECT_EQ(pixel.rgb(), colour.rgb());
            }
        }
    }
    // Guards against a blank picture, for which the loop above would have compared nothing.
    EXPECT_GT(opaque, 200);
    // A second request is served from the cache.
    EXPECT_EQ(IconPainter::pixmap("thermostat", 48, colour, 2.0).cacheKey(), icon.cacheKey());
}

TEST(IconPainterTest, KeepsABoundedNumberOfRenderings) {
    // A theme transition asks for a new colour on every frame.
    for (int step = 0; step < 2 * IconPainter::cacheCapacity; ++step) {
        (void)IconPainter::pixmap("close", 20, QColor::fromHsv(step % 360, 200, step % 256));
    }
    EXPECT_EQ(IconPainter::cachedCount(), IconPainter::cacheCapacity);
    // The latest are still served from the cache.
    const QColor last = QColor::fromHsv((2 * IconPainter::cacheCapacity - 1) % 360, 200,
                                        (2 * IconPainter::cacheCapacity - 1) % 256);
    EXPECT_EQ(IconPainter::pixmap("close", 20, last).cacheKey(),
              IconPainter::pixmap("close", 20, last).cacheKey());
}

}  // namespace
}  // namespace quorvel
