/*
 * Pairs the values of two columns row by row, then derives both axes and the fitted line from that
 * one set of points. Rows left out of the points therefore affect neither the ranges nor the fit.
 */
#include "ui/features/records/logic/xy_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/features/records/logic/chart_value.h"

namespace quorvel {
namespace {

// The member pointer selects x or y, so both axes share one way of finding their range.
ChartAxis axisAlong(const std::vector<ChartPoint>& points, double ChartPoint::*coordinate,
                    double length, double spacing) {
    const int intervals = tickIntervals(length, spacing);
    // Without points the search below would return the end iterator, which must not be
    // dereferenced.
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
        if (x && y) {
            points.push_back({*x, *y});
        }
    }
    return points;
}

XyChart layoutXyChart(const std::vector<SnapshotRecord>& records, const std::string& xKey,
                      const std::string& yKey, const PlotRect& plot) {
    XyChart chart;
    chart.points = xyPoints(records, xKey, yKey);
    chart.mapping = {plot,
                     axisAlong(chart.points, &ChartPoint::x, plot.width, horizontalTickSpacing),
                     axisAlong(chart.points, &ChartPoint::y, plot.height, verticalTickSpacing)};
    // The fit uses data units, not pixels, so the plot's size has no influence on it. With fewer
    // than two points, or one x throughout, the result holds a refusal, so check the variant
    // before reading a line from it.
    chart.fit = fitLine(chart.points);
    return chart;
}

}  // namespace quorvel
