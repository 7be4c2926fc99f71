#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <vector>

class QPainter;

namespace quorvel {

// The canvas background: small dots on a 30-pixel pitch starting 12 in from the top-left.
class DotGridPainter {
public:
    explicit DotGridPainter(QColor color) : color_(color) {}

    [[nodiscard]] static std::vector<QPointF> dotCentres(QSizeF size);

    [[nodiscard]] bool shouldRepaint(const DotGridPainter& previous) const {
        return previous.color_ != color_;
    }

    void paint(QPainter& painter, QSizeF size) const;

private:
    QColor color_;
};

}  // namespace quorvel
