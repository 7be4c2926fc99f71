#include "ui/features/canvas/dot_grid_painter.h"

#include <QPainter>
#include <cmath>

#include "ui/shell/painting.h"

namespace quorvel {
namespace {

constexpr double firstDot = 12;
constexpr double pitch = 30;
constexpr double dotRadius = 0.9;

// How many pitches a tile spans so that it is a whole number of device pixels wide (1.25 needs
// two); past eight the rounding stays below half a pixel per tile.
int pitchesPerTile(qreal ratio) {
    for (int pitches = 1; pitches < 8; ++pitches) {
        const double pixels = pitches * pitch * ratio;
        if (std::abs(pixels - std::round(pixels)) < 1e-6) {
            return pitches;
        }
    }
    return 8;
}

}  // namespace

void DotGridPainter::paint(QPainter& painter, QSizeF size, const QRectF& exposed) const {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int pitches = pitchesPerTile(ratio);
    const double span = pitches * pitch;
    if (tile_.isNull() || !qFuzzyCompare(tile_.devicePixelRatio(), ratio)) {
        const int pixels = static_cast<int>(std::round(span * ratio));
        tile_ = QPixmap(pixels, pixels);
        tile_.setDevicePixelRatio(ratio);
        tile_.fill(Qt::transparent);
        QPainter tilePainter(&tile_);
        tilePainter.setRenderHint(QPainter::Antialiasing);
        tilePainter.setPen(Qt::NoPen);
        tilePainter.setBrush(multiplyAlpha(color_, 0.75));
        for (int row = 0; row < pitches; ++row) {
            for (int column = 0; column < pitches; ++column) {
                tilePainter.drawEllipse(QPointF(firstDot + column * pitch, firstDot + row * pitch),
                                        dotRadius, dotRadius);
            }
        }
    }
    const QRectF area = exposed.intersected(QRectF(QPointF(), size));
    if (area.isEmpty()) {
        return;
    }
    // The tiles stay anchored at the area's origin whatever part is drawn.
    painter.drawTiledPixmap(area, tile_,
                            QPointF(std::fmod(area.left(), span), std::fmod(area.top(), span)));
}

}  // namespace quorvel
