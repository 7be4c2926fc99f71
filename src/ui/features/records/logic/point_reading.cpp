/*
 * Turns a position on a chart into the index of the record it reads off. Over time a binary search
 * relies on the records being in time order; on the XY plot each record with both values is mapped
 * to pixels and measured, since nothing orders the points there. The index refers to the vector
 * passed in, so it holds only while that vector keeps its rows in place.
 */
#include "ui/features/records/logic/point_reading.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "ui/features/records/logic/chart_value.h"

namespace quorvel {

std::optional<std::size_t> nearestRowInTime(const std::vector<SnapshotRecord>& records,
                                            double seconds) {
    if (records.empty()) {
        return std::nullopt;
    }
    const auto offset = [&records](const SnapshotRecord& record) {
        return std::chrono::duration<double>(record.time - records.front().time).count();
    };
    // Rows are in time order: the first at or after `seconds`, or the one before it.
    const auto after = std::partition_point(
        records.begin(), records.end(),
        [&](const SnapshotRecord& record) { return offset(record) < seconds; });
    if (after == records.end()) {
        return records.size() - 1;
    }
    const auto index = static_cast<std::size_t>(after - records.begin());
    // A tie goes to the earlier row: with rows at 0 s and 2 s, asking for 1 s compares 1 <= 1 and
    // picks row 0.
    if (index > 0 && seconds - offset(records[index - 1]) <= offset(*after) - seconds) {
        return index - 1;
    }
    return index;
}

std::optional<std::size_t> nearestXyRow(const std::vector<SnapshotRecord>& records,
                                        const std::string& xKey, const std::string& yKey,
                                        const ChartMapping& mapping, ChartPoint pixel,
                                        double reach) {
    std::optional<std::size_t> nearest;
    double best = reach * reach;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::optional<double> x = chartValue(records[i], xKey);
        const std::optional<double> y = chartValue(records[i], yKey);
        if (!x || !y) {
            continue;
        }
        const ChartPoint at = mapping.toPixel({*x, *y});
        const double distance =
            (at.x - pixel.x) * (at.x - pixel.x) + (at.y - pixel.y) * (at.y - pixel.y);
        // Both sides are squared distances. A point exactly at the reach still counts, and of
        // equally near rows the last one wins.
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

}  // namespace quorvel
