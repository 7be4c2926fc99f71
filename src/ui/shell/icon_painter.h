#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace quorvel {

// Draws the bundled rounded Material icons in any colour at any size. Each icon is rendered
// once per name, pixel size and colour and kept, so repeated paints only blit a pixmap. Only the
// most recently used renderings are kept: a theme transition recolours icons on every frame.
class IconPainter {
public:
    static constexpr qsizetype cacheCapacity = 256;

    // True when an icon of that name is bundled.
    [[nodiscard]] static bool has(const QString& name);

    // A square pixmap of `size` logical pixels at `devicePixelRatio`, tinted with `color`; a null
    // pixmap for an unknown name or an empty size.
    [[nodiscard]] static QPixmap pixmap(const QString& name, double size, const QColor& color,
                                        double devicePixelRatio = 1.0);

    // How many renderings are kept now.
    [[nodiscard]] static qsizetype cachedCount();

    // Paints the icon centred in `rect` at the size of its shorter side.
    static void paint(QPainter& painter, const QRectF& rect, const QString& name,
                      const QColor& color);
};

}  // namespace quorvel
