/*
 * Turns two columns of recorded rows into points, axes and a fitted line, and lays out what the
 * fit leaves over. The layout first pairs the two values of a row, then spans an axis over either
 * coordinate and fits the same points, so that plot and line rest on one set of data. The
 * residuals come afterwards, from those points, their fit and the plot's x axis. Nothing is kept
 * between calls.
 */
#include "ui/features/records/logic/xy_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/features/records/logic/chart_value.h"

namespace quorvel {
namespace {

// `coordinate` picks x or y of a point, so that both axes are made by the same steps.
ChartAxis axisAlong(const std::vector<ChartPoint>& points, double ChartPoint::*coordinate,
                    double length, double spacing) {
    const int intervals = tickIntervals(length, spacing);
    // On an empty range minmax_element returns the end iterator, which must not be dereferenced as
    // below.
    if (points.empty()) {
        return ChartAxis::spanning(0, 1, intervals);
    }
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [coordinate](const ChartPoint& a, const ChartPoint& b) {
            return a.*coordinate < b.*coordinate;
        });
    return ChartAxis::spanning((*low).*coordinate, (*high).*coordinate, intervals);
}

}  // namespace

std::vector<ChartPoint> xyPoints(const std::vector<SnapshotRecord>& records,
                                 const std::string& xKey, const std::string& yKey) {
    std::vector<ChartPoint> points;
    for (const SnapshotRecord& record : records) {
        const std::optional<double> x = chartValue(record, xKey);
        const std::optional<double> y = chartValue(record, yKey);
        // A row that lacks either value is left out, so a point's index need not be its row's
        // index.
        if (x && y) {
            points.push_back({*x, *y});
        }
    }
    return points;
}

XyChart layoutXyChart(const std::vector<SnapshotRecord>& records, const std::string& xKey,
                      const std::string& yKey, const PlotRect& plot, LineFitModel model) {
    XyChart chart;
    chart.points = xyPoints(records, xKey, yKey);
    chart.mapping = {plot,
                     axisAlong(chart.points, &ChartPoint::x, plot.width, horizontalTickSpacing),
                     axisAlong(chart.points, &ChartPoint::y, plot.height, verticalTickSpacing)};
    chart.fit = fitLine(chart.points, model);
    return chart;
}

ResidualStrip layoutResiduals(const std::vector<ChartPoint>& points, const LineFit& fit,
                              const ChartAxis& x, const PlotRect& strip) {
    ResidualStrip result;
    double largest = 0;
    double largestY = 0;
    for (const ChartPoint& point : points) {
        if (std::isfinite(point.x) && std::isfinite(point.y)) {
            const double residual = point.y - fit.at(point.x);
            result.residuals.push_back({point.x, residual});
            largest = std::max(largest, std::abs(residual));
            largestY = std::max(largestY, std::abs(point.y));
        }
    }
    // Points on their line leave the arithmetic's rounding, which is not worth a scale.
    if (largest <= largestY * 1e-9) {
        largest = 0;
    }
    // A strip this low has room for the zero line and a tick on either side of it.
    constexpr int intervals = 2;
    result.mapping = {strip, x, ChartAxis::spanning(-largest, largest, intervals)};
    return result;
}

}  // namespace quorvel
