#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QSizeF>
#include <optional>
#include <vector>

class QPainter;

namespace quorvel {

// The strokes of the "V" or "A" letter of a meter glyph on a paint area.
struct MeterLetterShape {
    std::vector<QPointF> polyline;
    std::optional<QLineF> crossbar;
    QPointF dot;
    double dotRadius = 0;
    double strokeWidth = 0;

    [[nodiscard]] static MeterLetterShape forSize(bool voltage, QSizeF size);
};

// Draws the meter letter: "V" for voltage, "A" for current.
class MeterGlyphPainter {
public:
    MeterGlyphPainter(bool voltage, QColor color) : voltage_(voltage), color_(color) {}

    [[nodiscard]] bool shouldRepaint(const MeterGlyphPainter& previous) const {
        return previous.voltage_ != voltage_ || previous.color_ != color_;
    }

    void paint(QPainter& painter, QSizeF size) const;

private:
    bool voltage_;
    QColor color_;
};

}  // namespace quorvel
