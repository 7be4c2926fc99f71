#pragma once

#include <cstddef>
#include <span>
#include <variant>

#include "ui/features/records/logic/chart_point.h"

namespace quorvel {

// The least-squares line y = slope · x + intercept through a set of points.
struct LineFit {
    double slope = 0;
    double intercept = 0;
    // The share of the spread of y that the line explains, 0 … 1; 1 when every y is the same.
    double rSquared = 1;
    std::size_t points = 0;

    [[nodiscard]] double at(double x) const { return slope * x + intercept; }
};

// Why no line was fitted.
enum class LineFitRefusal {
    tooFewPoints,
    allXEqual,
};

using LineFitResult = std::variant<LineFit, LineFitRefusal>;

// Fits the points that are finite; the others are left out. Refuses fewer than two points and
// points that all share one x, where no line is defined.
[[nodiscard]] LineFitResult fitLine(std::span<const ChartPoint> points);

}  // namespace quorvel
