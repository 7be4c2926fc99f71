#include "ui/widgets/large_glyph_cache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/shell/app_font.h"
#include "ui/shell/painting.h"

namespace quorvel {
namespace {

// The largest difference of one channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(left[x]) - qRed(right[x])),
                                std::abs(qGreen(left[x]) - qGreen(right[x])),
                                std::abs(qBlue(left[x]) - qBlue(right[x])),
                                std::abs(qAlpha(left[x]) - qAlpha(right[x]))});
        }
    }
    return largest;
}

// A character drawn by Qt or through the cache, on a card's surface.
QImage drawn(const QFont& font, QChar c, QColor colour, bool cached, double scale = 1) {
    QImage image(260, 260, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf4, 0xf6, 0xfa));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(20, 20);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(colour);
    const QPointF origin(10, 180);
    if (!cached) {
        painter.drawText(origin, QString(c));
    } else if (!large_glyph_cache::draw(painter, origin, c, font)) {
        ADD_FAILURE() << "the cache declined a large glyph";
    }
    return image;
}

// At a whole pixel, a stamped glyph is the glyph Qt draws, edges and all: nothing is cut off
// and the colours agree but for the last bit of rounding.
TEST(LargeGlyphCacheTest, AStampedGlyphLooksAsQtDrawsIt) {
    struct Case {
        double pixels;
        double scale;
        QColor colour;
    };
    const std::vector<Case> cases = {{72, 1, QColor(0x0f, 0x1b, 0x2d)},
                                     {150, 1, QColor(0xe8, 0xee, 0xf8)},
                                     {96, 0.8, QColor(0x0f, 0x1b, 0x2d)}};
    for (const Case& c : cases) {
        QFont font = withPixelSize(QFont(appFontFamily()), c.pixels);
        font.setWeight(QFont::Bold);
        for (const QChar character : QStringLiteral("0123456789.-")) {
            SCOPED_TRACE(QString(character).toStdString() + " at " + std::to_string(c.pixels));
            // Twice: the second is stamped from the kept picture.
            for (int pass = 0; pass < 2; ++pass) {
                EXPECT_LE(largestDifference(drawn(font, character, c.colour, true, c.scale),
                                            drawn(font, character, c.colour, false, c.scale)),
                          1);
            }
        }
    }
}

TEST(LargeGlyphCacheTest, LeavesToQtWhatItCachesItselfOrWhatIsTurned) {
    const QFont small = withPixelSize(QFont(appFontFamily()), 40);
    const QFont large = withPixelSize(QFont(appFontFamily()), 90);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    EXPECT_FALSE(large_glyph_cache::draw(painter, QPointF(10, 100), QChar('5'), small));
    painter.scale(2, 2);
    EXPECT_TRUE(large_glyph_cache::draw(painter, QPointF(10, 50), QChar('5'), small))
        << "scaled past Qt's own cache";
    painter.resetTransform();
    painter.rotate(10);
    EXPECT_FALSE(large_glyph_cache::draw(painter, QPointF(10, 100), QChar('5'), large));
}

}  // namespace
}  // namespace quorvel
