#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <variant>

#include "ui/features/records/logic/chart_point.h"

namespace quorvel {

// Which line is fitted: y = slope · x + intercept, or y = slope · x through the origin, which
// lessons on proportional quantities (Ohm's law, Hooke's law) expect.
enum class LineFitModel { free, throughOrigin };

// The least-squares line through a set of points, with the standard errors of its coefficients.
struct LineFit {
    LineFitModel model = LineFitModel::free;
    double slope = 0;
    double intercept = 0;
    // Standard errors; none when the points leave no degree of freedom (two points on a free
    // line). A line through the origin has no intercept error: its intercept is 0 by choice.
    std::optional<double> slopeError;
    std::optional<double> interceptError;
    // The share of the spread of y that the line explains, 0 … 1; 1 when every y is the same.
    // Through the origin the spread is taken about zero, not about the mean.
    double rSquared = 1;
    std::size_t points = 0;

    [[nodiscard]] double at(double x) const { return slope * x + intercept; }
};

// Why no line was fitted.
enum class LineFitRefusal {
    tooFewPoints,
    allXEqual,
    // Through the origin: every x is 0.
    allXZero,
};

using LineFitResult = std::variant<LineFit, LineFitRefusal>;

// Fits the points that are finite; the others are left out. Refuses fewer than two points; a
// free line also points that all share one x, a line through the origin points whose x are all
// 0, where no line is defined.
[[nodiscard]] LineFitResult fitLine(std::span<const ChartPoint> points,
                                    LineFitModel model = LineFitModel::free);

}  // namespace quorvel
