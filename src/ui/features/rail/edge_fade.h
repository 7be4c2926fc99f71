#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace quorvel {

// The cue that content goes on past an edge where it is cut off: `band` fades from clear on its
// inner side to `surface`, the colour the content lies on, at the edge.
void paintEdgeFade(QPainter& painter, const QRectF& band, const QColor& surface, Qt::Edge edge);

}  // namespace quorvel
