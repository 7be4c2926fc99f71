/*
 * Renders SVG icons from the resources into tinted square pixmaps and paints them. paint() works
 * out the size and the device's pixel ratio, then asks pixmap(), which answers from a shared cache
 * or renders and stores the icon.
 */
#include "ui/shell/icon_painter.h"

#include <QCache>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

QString resourcePath(const QString& name) {
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

// Each pixmap is inserted at the default cost of 1, so the capacity counts pixmaps, not bytes.
// Beyond it the least recently used one is deleted.
QCache<QString, QPixmap>& cache() {
    static QCache<QString, QPixmap> pixmaps(IconPainter::cacheCapacity);
    return pixmaps;
}

}  // namespace

bool IconPainter::has(const QString& name) {
    return QFile::exists(resourcePath(name));
}

QPixmap IconPainter::pixmap(const QString& name, double size, const QColor& color,
                            double devicePixelRatio) {
    // A size of 18 at ratio 1.5 gives 27 device pixels. The ratio is raised to at least 0.1, so
    // zero or a negative one cannot empty the icon.
    const int pixels = static_cast<int>(std::lround(size * std::max(devicePixelRatio, 0.1)));
    if (pixels <= 0) {
        return {};
    }
    const QString key = QStringLiteral("%1|%2|%3").arg(name).arg(pixels).arg(color.rgba());
    auto& pixmaps = cache();
    if (const QPixmap* found = pixmaps.object(key); found != nullptr) {
        // Returned as a copy, because the cache may delete its own object on a later insert.
        return *found;
    }
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is moved from below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, pixels, pixels));
        // The icons are black shapes: keep their coverage and take the colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(std::max(devicePixelRatio, 0.1));
    // The cache takes ownership of this copy.
    pixmaps.insert(key, new QPixmap(result));
    return result;
}

qsizetype IconPainter::cachedCount() {
    return cache().count();
}

void IconPainter::paint(QPainter& painter, const QRectF& rect, const QString& name,
                        const QColor& color) {
    const double size = std::min(rect.width(), rect.height());
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap icon = pixmap(name, size, color, ratio);
    if (icon.isNull()) {
        return;
    }
    // For a 40 by 24 rectangle at the origin the icon is 24 wide and starts at x = 20 - 12 = 8.
    const QRectF target(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
    // The source rectangle is in device pixels, so it covers the whole pixmap at any ratio.
    painter.drawPixmap(target, icon, QRectF(icon.rect()));
}

}  // namespace quorvel
