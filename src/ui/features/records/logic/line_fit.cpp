/*
 * Fits a least-squares line to chart points, either free or held through the origin. fitLine()
 * drops the points that are not finite, refuses fewer than two, and hands the rest to one of two
 * fitters, which can therefore divide by the count. Each fitter gathers its sums, refuses x values
 * that define no line, and derives the standard errors from the squared residuals about the
 * finished line.
 */
#include "ui/features/records/logic/line_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvel {
namespace {

// The sum of squared residuals, taken point by point: Syy − b·Sxy cancels to noise for points
// close to their line.
double residualSquares(const std::vector<ChartPoint>& points, double slope, double intercept) {
    double sum = 0;
    for (const ChartPoint& point : points) {
        const double residual = point.y - (slope * point.x + intercept);
        sum += residual * residual;
    }
    return sum;
}

// Values equal up to the rounding of their mean count as equal.
bool spreads(double sumOfSquares, double largest, double n) {
    // The limit scales with the readings: three values of about 230 give a rounding of 2.3e-10 and
    // a limit near 1.6e-19. Values that are all 0 give 0 > 0, so they count as equal too.
    const double rounding = largest * 1e-12;
    return sumOfSquares > n * rounding * rounding;
}

LineFitResult fitThroughOrigin(const std::vector<ChartPoint>& points) {
    const auto n = static_cast<double>(points.size());
    double sxx = 0;
    double sxy = 0;
    double syy = 0;
    double largestX = 0;
    double largestY = 0;
    for (const ChartPoint& point : points) {
        sxx += point.x * point.x;
        sxy += point.x * point.y;
        syy += point.y * point.y;
        largestX = std::max(largestX, std::abs(point.x));
        largestY = std::max(largestY, std::abs(point.y));
    }
    if (largestX == 0) {
        return LineFitRefusal::allXZero;
    }
    LineFit fit;
    fit.model = LineFitModel::throughOrigin;
    fit.points = points.size();
    // For the points (1, 1) and (2, 3), sxx is 5 and sxy is 7, so the slope is 1.4. The squared
    // residuals sum to 0.2, which gives a slope error of 0.2 and, with syy at 10, an R² of 0.98.
    fit.slope = sxy / sxx;
    const double residuals = residualSquares(points, fit.slope, 0);
    // Only the slope is estimated, so n - 1 degrees of freedom remain, at least 1 with the two
    // points fitLine() demands.
    fit.slopeError = std::sqrt(residuals / (n - 1) / sxx);
    fit.rSquared = spreads(syy, largestY, n) ? std::clamp(1 - residuals / syy, 0.0, 1.0) : 1.0;
    return fit;
}

LineFitResult fitFreeLine(const std::vector<ChartPoint>& points) {
    const auto n = static_cast<double>(points.size());
    double meanX = 0;
    double meanY = 0;
    double largestX = 0;
    double largestY = 0;
    for (const ChartPoint& point : points) {
        meanX += point.x;
        meanY += point.y;
        largestX = std::max(largestX, std::abs(point.x));
        largestY = std::max(largestY, std::abs(point.y));
    }
    meanX /= n;
    meanY /= n;
    // Sums about the means: readings far from zero (a 230 V mains with millivolt steps) keep
    // their digits, where raw sums of squares would cancel them.
    double sxx = 0;
    double sxy = 0;
    double syy = 0;
    for (const ChartPoint& point : points) {
        const double dx = point.x - meanX;
        const double dy = point.y - meanY;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    if (!spreads(sxx, largestX, n)) {
        return LineFitRefusal::allXEqual;
    }
    LineFit fit;
    fit.points = points.size();
    fit.slope = sxy / sxx;
    // The least-squares line passes through the point of the means. For (0, 1), (1, 3) and (2, 5)
    // the means are 1 and 3, the slope is 4 / 2 = 2, and the intercept is 3 - 2 · 1 = 1.
    fit.intercept = meanY - fit.slope * meanX;
    fit.rSquared = spreads(syy, largestY, n) ? std::clamp(sxy * sxy / (sxx * syy), 0.0, 1.0) : 1.0;
    // With two points n - 2 would be 0, so both errors stay empty.
    if (points.size() > 2) {
        const double variance = residualSquares(points, fit.slope, fit.intercept) / (n - 2);
        fit.slopeError = std::sqrt(variance / sxx);
        fit.interceptError = std::sqrt(variance * (1 / n + meanX * meanX / sxx));
    }
    return fit;
}

}  // namespace

LineFitResult fitLine(std::span<const ChartPoint> points, LineFitModel model) {
    std::vector<ChartPoint> finite;
    finite.reserve(points.size());
    std::copy_if(
        points.begin(), points.end(), std::back_inserter(finite),
        [](const ChartPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); });
    if (finite.size() < 2) {
        return LineFitRefusal::tooFewPoints;
    }
    return model == LineFitModel::throughOrigin ? fitThroughOrigin(finite) : fitFreeLine(finite);
}

}  // namespace quorvel
