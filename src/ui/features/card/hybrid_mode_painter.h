#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

namespace quorvel {

// The hybrid display mode's glyph: a small dial beside three text lines, drawn in an 18 × 18
// design space stretched over the paint area.
class HybridModePainter {
public:
    explicit HybridModePainter(QColor color) : color_(color) {}

    [[nodiscard]] bool shouldRepaint(const HybridModePainter& previous) const {
        return previous.color_ != color_;
    }

    void paint(QPainter& painter, QSizeF size) const;

private:
    QColor color_;
};

}  // namespace quorvel
