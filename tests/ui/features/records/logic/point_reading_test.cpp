/*
 * Checks which row a position on a chart refers to. The time chart takes the nearest row at any
 * distance, whereas the x-y plot measures in pixels and answers only within a given reach.
 */
#include "ui/features/records/logic/point_reading.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// The channel ids keep their default, so the columns are "v#0" and "a#0".
SnapshotRecord rowAt(std::chrono::milliseconds after, double volts, double amps) {
    const std::chrono::system_clock::time_point start{std::chrono::seconds(1741334400)};
    SnapshotRecord record{start + after, {}};
    SnapshotEntry v;
    v.sensorId = "v";
    v.value = volts;
    SnapshotEntry a;
    a.sensorId = "a";
    a.value = amps;
    record.entries = {v, a};
    return record;
}

TEST(PointReadingTest, OverTimeTheNearestRowInTimeIsRead) {
    const std::vector<SnapshotRecord> rows{rowAt(0ms, 1, 0.1), rowAt(2000ms, 2, 0.2),
                                           rowAt(2500ms, 3, 0.3), rowAt(10s, 4, 0.4)};
    struct Case {
        double seconds;
        std::size_t row;
    };
    // 2.25 lies exactly between the rows at 2 s and 2.5 s and goes to the earlier one. Positions
    // before the first or after the last row take that end row.
    for (const Case& test : std::vector<Case>{
             {-5, 0}, {0.9, 0}, {1.1, 1}, {2.25, 1}, {2.3, 2}, {6, 2}, {6.5, 3}, {99, 3}}) {
        EXPECT_EQ(nearestRowInTime(rows, test.seconds), test.row) << test.seconds;
    }
    EXPECT_EQ(nearestRowInTime({}, 1), std::nullopt);
}

TEST(PointReadingTest, OnTheXyPlotOnlyAPointWithinReachIsRead) {
    // A row without a current has no point to read.
    std::vector<SnapshotRecord> rows{rowAt(0ms, 1, 0.1), rowAt(1s, 2, 0.2), rowAt(2s, 3, 0.3)};
    rows[1].entries.pop_back();
    const ChartMapping mapping{
        {0, 0, 300, 100}, ChartAxis::spanning(0, 3, 3), ChartAxis::spanning(0, 0.3, 3)};
    // Row 0 sits at (100, 66.7), row 2 at (300, 0); row 1 would be at (200, 33.3).
    EXPECT_EQ(nearestXyRow(rows, "v#0", "a#0", mapping, {104, 64}, 12), 0U);
    // The point is about 11.2 pixels away, just within 12. The result is an index into the rows,
    // so it stays 2 although row 1 has no point.
    EXPECT_EQ(nearestXyRow(rows, "v#0", "a#0", mapping, {290, 5}, 12), 2U);
    EXPECT_EQ(nearestXyRow(rows, "v#0", "a#0", mapping, {200, 33}, 12), std::nullopt);
    EXPECT_EQ(nearestXyRow(rows, "v#0", "a#0", mapping, {150, 50}, 12), std::nullopt);
}

}  // namespace
}  // namespace quorvel
