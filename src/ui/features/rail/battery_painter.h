#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <optional>

class QPainter;

namespace quorvel {

// The parts of the battery mini-icon; `charge` is absent when there is nothing to fill.
struct BatteryShape {
    QRectF body;
    QRectF terminal;
    std::optional<QRectF> charge;

    [[nodiscard]] static BatteryShape forLevel(std::optional<int> level, QSizeF size);
};

// A battery outline filled to the charge level (13 × 7 logical pixels in the rail).
class BatteryPainter {
public:
    static constexpr QSizeF size{13, 7};

    BatteryPainter(std::optional<int> level, QColor color) : level_(level), color_(color) {}

    [[nodiscard]] bool shouldRepaint(const BatteryPainter& previous) const {
        return previous.level_ != level_ || previous.color_ != color_;
    }

    void paint(QPainter& painter, QSizeF area) const;

private:
    std::optional<int> level_;
    QColor color_;
};

}  // namespace quorvel
