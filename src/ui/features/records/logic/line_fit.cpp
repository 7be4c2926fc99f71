#include "ui/features/records/logic/line_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvel {

LineFitResult fitLine(std::span<const ChartPoint> points) {
    std::vector<ChartPoint> finite;
    finite.reserve(points.size());
    std::copy_if(
        points.begin(), points.end(), std::back_inserter(finite),
        [](const ChartPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); });
    if (finite.size() < 2) {
        return LineFitRefusal::tooFewPoints;
    }
    const auto n = static_cast<double>(finite.size());
    double meanX = 0;
    double meanY = 0;
    double largestX = 0;
    double largestY = 0;
    for (const ChartPoint& point : finite) {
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
    for (const ChartPoint& point : finite) {
        const double dx = point.x - meanX;
        const double dy = point.y - meanY;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    // Values equal up to the rounding of their mean count as equal.
    const auto spreads = [n](double sum, double largest) {
        const double rounding = largest * 1e-12;
        return sum > n * rounding * rounding;
    };
    if (!spreads(sxx, largestX)) {
        return LineFitRefusal::allXEqual;
    }
    LineFit fit;
    fit.points = finite.size();
    fit.slope = sxy / sxx;
    fit.intercept = meanY - fit.slope * meanX;
    fit.rSquared = spreads(syy, largestY) ? std::clamp(sxy * sxy / (sxx * syy), 0.0, 1.0) : 1.0;
    return fit;
}

}  // namespace quorvel
