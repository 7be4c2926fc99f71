#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "domain/models/snapshot_entry.h"
#include "domain/models/snapshot_record.h"
#include "ui/features/records/logic/chart_geometry.h"

namespace quorvel {

// One recorder column over time: x in seconds since the first row, y its value. A row without
// a value for the column ends a run, so the line shows a gap there.
struct ChartSeries {
    // Index into the recorder's columns.
    std::size_t column = 0;
    std::vector<std::vector<ChartPoint>> runs;
};

// The columns that share a unit, plotted on one y axis.
struct TimePanel {
    std::string unit;
    // Indexes into TimeChart::series.
    std::vector<std::size_t> series;
    ChartMapping mapping;
};

// Every column against time: one panel per unit, stacked, all on the same time axis.
struct TimeChart {
    ChartAxis time;
    std::vector<ChartSeries> series;
    std::vector<TimePanel> panels;
};

// The series of every column, in the recorder's column order. Values that are not finite are
// left out like missing ones.
[[nodiscard]] std::vector<ChartSeries> timeSeries(const std::vector<SnapshotRecord>& records,
                                                  const std::vector<SnapshotEntry>& columns);

// Lays the series out in `plot`: panels in the order their units first appear among the
// columns, `gap` apart; no panel when there are no columns.
[[nodiscard]] TimeChart layoutTimeChart(const std::vector<SnapshotRecord>& records,
                                        const std::vector<SnapshotEntry>& columns,
                                        const PlotRect& plot, double gap);

}  // namespace quorvel
