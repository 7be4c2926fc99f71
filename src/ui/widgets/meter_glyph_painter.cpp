/*
 * Works out the strokes of a letter as fractions of the paint area and then draws them: an open
 * line, a crossbar if there is one, and a filled dot over the line's first point.
 */
#include "ui/widgets/meter_glyph_painter.h"

#include <QPainter>

namespace quorvel {

MeterLetterShape MeterLetterShape::forSize(bool voltage, QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    MeterLetterShape shape;
    // Stroke and dot follow the width alone. At a width of 100 the stroke is 9 and the dot's
    // diameter 11.16, so the dot stands out from the line end.
    shape.strokeWidth = 0.09 * w;
    shape.dotRadius = 0.62 * shape.strokeWidth;
    if (voltage) {
        shape.polyline = {{0.25 * w, 0.27 * h}, {0.5 * w, 0.72 * h}, {0.75 * w, 0.27 * h}};
    } else {
        shape.polyline = {{0.24 * w, 0.74 * h}, {0.5 * w, 0.25 * h}, {0.76 * w, 0.74 * h}};
        shape.crossbar = QLineF(0.37 * w, 0.57 * h, 0.63 * w, 0.57 * h);
    }
    shape.dot = shape.polyline.front();
    return shape;
}

void MeterGlyphPainter::paint(QPainter& painter, QSizeF size) const {
    const MeterLetterShape shape = MeterLetterShape::forSize(voltage_, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(shape.polyline.data(), static_cast<int>(shape.polyline.size()));
    if (shape.crossbar) {
        painter.drawLine(*shape.crossbar);
    }
    // Without a pen the dot keeps its exact radius; an outline would add half a stroke around it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    painter.drawEllipse(shape.dot, shape.dotRadius, shape.dotRadius);
    painter.restore();
}

}  // namespace quorvel
