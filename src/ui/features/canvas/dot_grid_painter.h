#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace quorvel {

// The canvas background: small dots on a 30-pixel pitch starting 12 in from the top-left.
class DotGridPainter {
public:
    explicit DotGridPainter(QColor color) : color_(color) {}

    [[nodiscard]] bool shouldRepaint(const DotGridPainter& previous) const {
        return previous.color_ != color_;
    }

    // Draws the dots of an area of `size` inside `exposed`. The grid is one pitch square with its
    // dot, drawn once and tiled: a projector's canvas has 2,300 dots, and drawing each of them
    // took a third of a full frame.
    void paint(QPainter& painter, QSizeF size, const QRectF& exposed) const;

private:
    QColor color_;
    // Drawn for the pixel ratio of the last paint; kept by a painter that lives with its widget.
    mutable QPixmap tile_;
};

}  // namespace quorvel
