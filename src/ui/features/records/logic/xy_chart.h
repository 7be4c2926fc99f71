#pragma once

#include <string>
#include <vector>

#include "domain/models/snapshot_record.h"
#include "ui/features/records/logic/chart_geometry.h"
#include "ui/features/records/logic/line_fit.h"

namespace quorvel {

// One column against another, with the least-squares line through the points.
struct XyChart {
    std::vector<ChartPoint> points;
    ChartMapping mapping;
    LineFitResult fit = LineFitRefusal::tooFewPoints;
};

// A point for every row that has a finite value for both columns, oldest row first. The same
// column may be both x and y.
[[nodiscard]] std::vector<ChartPoint> xyPoints(const std::vector<SnapshotRecord>& records,
                                               const std::string& xKey, const std::string& yKey);

// The points of the two columns in `plot`, the axes spanning them (0 … 1 when there are none),
// and their fit of `model`.
[[nodiscard]] XyChart layoutXyChart(const std::vector<SnapshotRecord>& records,
                                    const std::string& xKey, const std::string& yKey,
                                    const PlotRect& plot, LineFitModel model = LineFitModel::free);

// What is left of each point once its fit is taken away, y − fit(x), under the plot.
struct ResidualStrip {
    std::vector<ChartPoint> residuals;
    ChartMapping mapping;
};

// The residuals of `points` from `fit` in `strip`, on the plot's x axis and a y axis that
// spans them evenly on both sides of 0.
[[nodiscard]] ResidualStrip layoutResiduals(const std::vector<ChartPoint>& points,
                                            const LineFit& fit, const ChartAxis& x,
                                            const PlotRect& strip);

}  // namespace quorvel
