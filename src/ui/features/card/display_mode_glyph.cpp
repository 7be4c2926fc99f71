/*
 * Draws the symbol of a display mode, either as a named icon or through a painter of its own. All
 * drawing goes through paint, which pixmap also calls on a transparent image, so both give the
 * same glyph.
 */
#include "ui/features/card/display_mode_glyph.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/features/card/hybrid_mode_painter.h"
#include "ui/features/card/trend_mode_painter.h"
#include "ui/shell/icon_painter.h"

namespace quorvel {

void DisplayModeGlyph::paint(QPainter& painter, const QRectF& rect, DisplayMode mode,
                             const QColor& color) {
    const double size = std::min(rect.width(), rect.height());
    const QRectF square(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
    // There is no default case: a value outside the four modes draws nothing.
    switch (mode) {
        case DisplayMode::digital:
            IconPainter::paint(painter, square, QStringLiteral("numbers"), color);
            return;
        case DisplayMode::analog:
            IconPainter::paint(painter, square, QStringLiteral("speed"), color);
            return;
        case DisplayMode::hybrid:
            // This painter gets only a size, so the origin moves to the square's corner first;
            // restoring hands the caller's painter back unmoved.
            painter.save();
            painter.translate(square.topLeft());
            HybridModePainter(color).paint(painter, square.size());
            painter.restore();
            return;
        case DisplayMode::trend:
            painter.save();
            painter.translate(square.topLeft());
            TrendModePainter(color).paint(painter, square.size());
            painter.restore();
            return;
    }
}

QPixmap DisplayModeGlyph::pixmap(DisplayMode mode, double size, const QColor& color,
                                 double devicePixelRatio) {
    // Rounded up so that a fractional ratio cuts nothing off: 18 at 1.25 is 22.5, giving 23
    // pixels.
    const int edge = static_cast<int>(std::ceil(size * devicePixelRatio));
    QPixmap result(edge, edge);
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(painter, QRectF(0, 0, size, size), mode, color);
    return result;
}

}  // namespace quorvel
