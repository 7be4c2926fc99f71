#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

namespace quorvel {

// The trend display mode's glyph: a line that dips and climbs over a time axis, drawn in an
// 18 × 18 design space stretched over the paint area.
class TrendModePainter {
public:
    explicit TrendModePainter(QColor color) : color_(color) {}

    [[nodiscard]] bool shouldRepaint(const TrendModePainter& previous) const {
        return previous.color_ != color_;
    }

    void paint(QPainter& painter, QSizeF size) const;

private:
    QColor color_;
};

}  // namespace quorvel
