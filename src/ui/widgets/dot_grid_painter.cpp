/*
 * Lays out a regular grid of dots for a given size and paints them in a softened colour, restoring
 * the painter's state afterwards.
 */
#include "ui/widgets/dot_grid_painter.h"

#include <QPainter>

#include "ui/core/painting.h"

namespace quorvel {
namespace {

constexpr double firstDot = 12;
constexpr double pitch = 30;
constexpr double dotRadius = 0.9;

}  // namespace

std::vector<QPointF> DotGridPainter::dotCentres(QSizeF size) {
    std::vector<QPointF> centres;
    // The far edge is excluded: a width of 72 gives dots at 12 and 42 but none at 72.
    for (double y = firstDot; y < size.height(); y += pitch) {
        for (double x = firstDot; x < size.width(); x += pitch) {
            centres.emplace_back(x, y);
        }
    }
    return centres;
}

void DotGridPainter::paint(QPainter& painter, QSizeF size) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(multiplyAlpha(color_, 0.75));
    for (const QPointF& centre : dotCentres(size)) {
        painter.drawEllipse(centre, dotRadius, dotRadius);
    }
    painter.restore();
}

}  // namespace quorvel
