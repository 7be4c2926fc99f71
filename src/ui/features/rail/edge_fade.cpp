/*
 * Fills a band with a vertical gradient that runs towards the given edge.
 */
#include "ui/features/rail/edge_fade.h"

#include <QLinearGradient>
#include <QPainter>

namespace quorvel {

void paintEdgeFade(QPainter& painter, const QRectF& band, const QColor& surface, Qt::Edge edge) {
    const bool top = edge == Qt::TopEdge;
    // For the top edge, stop 0 lies at the band's bottom; any other edge value is treated as the
    // bottom one.
    QLinearGradient gradient(band.left(), top ? band.bottom() : band.top(), band.left(),
                             top ? band.top() : band.bottom());
    QColor clear = surface;
    clear.setAlpha(0);
    gradient.setColorAt(0, clear);
    gradient.setColorAt(1, surface);
    painter.fillRect(band, gradient);
}

}  // namespace quorvel
