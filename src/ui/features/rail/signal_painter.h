#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <array>

class QPainter;

namespace quorvel {

// Four rising bars for the signal strength (13 × 10 logical pixels in the rail).
class SignalPainter {
public:
    static constexpr QSizeF size{13, 10};

    SignalPainter(int bars, QColor color) : bars_(bars), color_(color) {}

    // Bar i at x = 3.4 i, 2.2 wide, 3 + 2 i high, standing on the bottom edge.
    [[nodiscard]] static std::array<QRectF, 4> barRects(QSizeF area);

    [[nodiscard]] bool shouldRepaint(const SignalPainter& previous) const {
        return previous.bars_ != bars_ || previous.color_ != color_;
    }

    void paint(QPainter& painter, QSizeF area) const;

private:
    int bars_;
    QColor color_;
};

}  // namespace quorvel
