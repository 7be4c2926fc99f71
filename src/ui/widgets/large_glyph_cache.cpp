#include "ui/widgets/large_glyph_cache.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quorvel::large_glyph_cache {
namespace {

// Qt's own glyph cache takes glyphs up to this size.
constexpr double cachedByQt = 64;
// Ten digits, a sign and a point in the two or three sizes of a dashboard's readouts, with room
// to spare; the pictures are a few kilobytes each.
constexpr std::size_t capacity = 48;
// Counted in glyphs drawn: eight streaming readouts draw some 300 a second.
constexpr std::uint64_t sweepEvery = 256;
constexpr std::uint64_t unusedFor = 1024;

struct Glyph {
    QString font;
    QChar character;
    QRgb colour;
    double scaleX;
    double scaleY;
    QImage picture;
    // The picture's top-left corner from the glyph's origin, in device pixels.
    QPoint offset;
    // When it was last drawn: a full cache replaces the glyph drawn longest ago.
    std::uint64_t lastUse = 0;
};

struct Cache {
    std::vector<Glyph> glyphs;
    std::uint64_t uses = 0;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

Glyph render(const QFont& font, QChar c, QRgb colour, double scaleX, double scaleY) {
    const QString text(c);
    const QRectF bounds = QFontMetricsF(font).tightBoundingRect(text);
    // Pixels beyond the outline for antialiased edges and for rounding.
    const QRect area = QTransform::fromScale(scaleX, scaleY)
                           .mapRect(bounds)
                           .toAlignedRect()
                           .adjusted(-3, -3, 3, 3);
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(-area.topLeft());
    painter.scale(scaleX, scaleY);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(colour));
    painter.drawText(QPointF(0, 0), text);
    painter.end();
    return {font.key(), c, colour, scaleX, scaleY, std::move(picture), area.topLeft()};
}

}  // namespace

bool draw(QPainter& painter, QPointF origin, QChar c, const QFont& font) {
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || painter.device() == nullptr ||
        painter.device()->devicePixelRatio() != 1 || font.pixelSize() <= 0) {
        return false;
    }
    const double scaleX = device.m11();
    const double scaleY = device.m22();
    if (font.pixelSize() * std::sqrt(std::abs(scaleX * scaleY)) <= cachedByQt) {
        return false;
    }
    const QRgb colour = painter.pen().color().rgba();
    const QString key = font.key();
    Cache& glyphs = cache();
    // Now and then, the pictures no paint has asked for in a while go: the sizes a card passed
    // through while the canvas settled, a readout no longer shown.
    if (++glyphs.uses % sweepEvery == 0) {
        std::erase_if(glyphs.glyphs, [&glyphs](const Glyph& glyph) {
            return glyphs.uses - glyph.lastUse > unusedFor;
        });
    }
    Glyph* found = nullptr;
    for (Glyph& glyph : glyphs.glyphs) {
        if (glyph.character == c && glyph.colour == colour && glyph.scaleX == scaleX &&
            glyph.scaleY == scaleY && glyph.font == key) {
            found = &glyph;
            break;
        }
    }
    if (found == nullptr) {
        if (glyphs.glyphs.size() < capacity) {
            found = &glyphs.glyphs.emplace_back(render(font, c, colour, scaleX, scaleY));
        } else {
            found = &*std::min_element(
                glyphs.glyphs.begin(), glyphs.glyphs.end(),
                [](const Glyph& a, const Glyph& b) { return a.lastUse < b.lastUse; });
            *found = render(font, c, colour, scaleX, scaleY);
        }
    }
    found->lastUse = glyphs.uses;
    const QPointF at = device.map(origin);
    const QPoint pixel(static_cast<int>(std::lround(at.x())),
                       static_cast<int>(std::lround(at.y())));
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.drawImage(pixel + found->offset, found->picture);
    painter.restore();
    return true;
}

}  // namespace quorvel::large_glyph_cache
