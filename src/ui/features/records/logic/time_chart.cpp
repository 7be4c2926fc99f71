/*
 * Builds the chart of all columns over time in two stages. timeSeries() turns rows into runs of
 * points per column, measured in seconds from the first row; layoutTimeChart() then takes the time
 * axis from all rows, groups the series by unit into panels, and scales each panel to its own
 * values. Panels refer to series by index, and series to columns by index, so the order of these
 * vectors must not change once the indexes are stored.
 */
#include "ui/features/records/logic/time_chart.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "ui/features/records/logic/chart_value.h"

namespace quorvel {
namespace {

// The smallest and largest y of some series; nothing when they hold no point.
struct Extent {
    // Starts inside out, so the first add() sets both ends and an untouched extent is recognised
    // by low > high.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void add(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    [[nodiscard]] bool empty() const { return low > high; }
};

}  // namespace

std::vector<ChartSeries> timeSeries(const std::vector<SnapshotRecord>& records,
                                    const std::vector<SnapshotEntry>& columns) {
    std::vector<ChartSeries> all;
    all.reserve(columns.size());
    for (std::size_t column = 0; column < columns.size(); ++column) {
        ChartSeries series{column, {}};
        const std::string key = columns[column].columnKey();
        // A run is opened only when a value arrives, so none is ever empty and several missing
        // rows in a row make one gap: 1, 2, none, none, 5 gives the runs {1, 2} and {5}.
        bool inRun = false;
        for (const SnapshotRecord& record : records) {
            const std::optional<double> value = chartValue(record, key);
            if (!value) {
                inRun = false;
                continue;
            }
            if (!inRun) {
                series.runs.emplace_back();
                inRun = true;
            }
            const std::chrono::duration<double> since = record.time - records.front().time;
            series.runs.back().push_back({since.count(), *value});
        }
        all.push_back(std::move(series));
    }
    return all;
}

TimeChart layoutTimeChart(const std::vector<SnapshotRecord>& records,
                          const std::vector<SnapshotEntry>& columns, const PlotRect& plot,
                          double gap) {
    TimeChart chart;
    chart.series = timeSeries(records, columns);
    if (!records.empty()) {
        // Rows stay in recording order even when the clock was set back between them.
        Extent seconds;
        // The first and last rows need not be the extremes, so every row is looked at: offsets of
        // 0, 10 and -5 seconds span -5 to 10. Rows without any value count too.
        for (const SnapshotRecord& record : records) {
            seconds.add(std::chrono::duration<double>(record.time - records.front().time).count());
        }
        chart.time = ChartAxis::spanning(seconds.low, seconds.high,
                                         tickIntervals(plot.width, horizontalTickSpacing));
    }
    for (std::size_t index = 0; index < chart.series.size(); ++index) {
        const std::string& unit = columns[chart.series[index].column].unitSymbol;
        auto panel = std::find_if(chart.panels.begin(), chart.panels.end(),
                                  [&unit](const TimePanel& shown) { return shown.unit == unit; });
        if (panel == chart.panels.end()) {
            chart.panels.push_back({unit, {}, {}});
            // push_back may move the panels and invalidate the iterator from the search, so it is
            // taken anew.
            panel = std::prev(chart.panels.end());
        }
        panel->series.push_back(index);
    }
    // The panel heights depend on how many units there are, so the areas can be cut only after the
    // grouping is complete.
    const std::vector<PlotRect> areas =
        stackPanels(plot, static_cast<int>(chart.panels.size()), gap);
    for (std::size_t i = 0; i < chart.panels.size(); ++i) {
        TimePanel& panel = chart.panels[i];
        Extent extent;
        for (const std::size_t index : panel.series) {
            for (const std::vector<ChartPoint>& run : chart.series[index].runs) {
                for (const ChartPoint& point : run) {
                    extent.add(point.y);
                }
            }
        }
        // A panel 220 high gets 220 / 44 = 5 intervals; one 60 high would get 1 and is raised to
        // 2.
        const int intervals = tickIntervals(areas[i].height, verticalTickSpacing);
        // Each panel copies the same time axis, which keeps equal times at equal x positions
        // across the stack. A panel whose columns hold no value still gets an axis.
        panel.mapping = {areas[i], chart.time,
                         extent.empty() ? ChartAxis::spanning(0, 1, intervals)
                                        : ChartAxis::spanning(extent.low, extent.high, intervals)};
    }
    return chart;
}

}  // namespace quorvel
