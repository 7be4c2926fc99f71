#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

#include "ui/features/card/logic/display_mode.h"

class QPainter;

namespace quorvel {

// The symbol of a display mode: digits for digital, a speedometer for analog and the painted
// dial-beside-lines glyph for hybrid, the painted line over an axis for trend.
class DisplayModeGlyph {
public:
    // Draws the glyph centred in `rect` at the size of its shorter side.
    static void paint(QPainter& painter, const QRectF& rect, DisplayMode mode, const QColor& color);

    // The glyph as a square pixmap, for menu entries.
    [[nodiscard]] static QPixmap pixmap(DisplayMode mode, double size, const QColor& color,
                                        double devicePixelRatio);
};

}  // namespace quorvel
