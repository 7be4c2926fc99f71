/*
 * Checks the arithmetic behind the record charts without any widget. Small builders make snapshot
 * rows; from these come column values, then series or point pairs, then axes and a mapping onto a
 * plot rectangle. Time charts put seconds since the first row on x and stack one panel for each
 * unit, while x-y charts pair two columns and add a line fit with its residuals. Most expected
 * pixels follow from one shared rectangle, so they can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ui/features/records/logic/chart_geometry.h"
#include "ui/features/records/logic/chart_value.h"
#include "ui/features/records/logic/time_chart.h"
#include "ui/features/records/logic/xy_chart.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// The channel id keeps its default, so the column key of such an entry is the sensor id followed
// by "#0", as in "v#0".
SnapshotEntry entry(const std::string& sensor, const std::string& unit, double value) {
    SnapshotEntry made;
    made.sensorId = sensor;
    made.unitSymbol = unit;
    made.value = value;
    return made;
}

// Rows one second apart; each row lists the entries it has.
std::vector<SnapshotRecord> rows(const std::vector<std::vector<SnapshotEntry>>& entries) {
    const std::chrono::system_clock::time_point start{1741334400s};
    std::vector<SnapshotRecord> made;
    made.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // With one second between rows, a row's x value on the time chart equals its index.
        made.push_back({start + std::chrono::seconds(i), entries[i]});
    }
    return made;
}

// Left 40, top 10, width 500 and height 300, so the right edge is at 540 and the bottom at 310.
const PlotRect plot{40, 10, 500, 300};

TEST(ChartValueTest, FindsARowsValueByItsColumnKeyAlone) {
    SnapshotEntry one = entry("m", "V", 1);
    one.channelId = 1;
    SnapshotEntry twelve = entry("m", "V", 12);
    twelve.channelId = 12;
    SnapshotEntry hashed = entry("m#1", "V", 99);
    // The lookalikes come before the real match: a search by prefix would stop at 99 or 12 when
    // asked for "m#1".
    const SnapshotRecord record{{}, {hashed, twelve, one}};
    struct Case {
        const char* key;
        std::optional<double> value;
    };
    // A key is the sensor id, a "#" and the channel number. The id may itself contain "#", so
    // "m#1#0" means channel 0 of sensor "m#1". A key with an unknown channel, without a number or
    // without a "#" finds nothing.
    const std::vector<Case> cases = {
        {"m#1", 1},          {"m#12", 12},       {"m#1#0", 99},        {"m#2", std::nullopt},
        {"m", std::nullopt}, {"", std::nullopt}, {"m#", std::nullopt},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(chartValue(record, test.key), test.value) << test.key;
    }
}

TEST(ChartGeometryTest, MapsTheAxesOntoThePlotWithYUp) {
    const ChartMapping mapping{plot, {0, 10, 2}, {-1, 1, 0.5}};
    EXPECT_EQ(mapping.toPixel({0, -1}), (ChartPoint{40, 310}));
    EXPECT_EQ(mapping.toPixel({10, 1}), (ChartPoint{540, 10}));
    // Halfway on both axes: x is 40 + 5/10 · 500 = 290, and y is 10 + (1 − 0)/2 · 300 = 160,
    // measured down from the top.
    EXPECT_EQ(mapping.toPixel({5, 0}), (ChartPoint{290, 160}));
}

TEST(ChartGeometryTest, StacksPanelsOfEqualHeight) {
    // The gap is taken off first: (300 − 20) / 2 = 140 for each panel, and the second starts at 10
    // + 140 + 20 = 170.
    const std::vector<PlotRect> panels = stackPanels(plot, 2, 20);
    ASSERT_EQ(panels.size(), 2U);
    EXPECT_EQ(panels[0], (PlotRect{40, 10, 500, 140}));
    EXPECT_EQ(panels[1], (PlotRect{40, 170, 500, 140}));
    EXPECT_EQ(stackPanels(plot, 1, 20), std::vector<PlotRect>{plot});
    EXPECT_TRUE(stackPanels(plot, 0, 20).empty());
    // Two gaps of 20 do not fit into a height of 10, so the height stops at zero instead of going
    // negative.
    EXPECT_EQ(stackPanels({0, 0, 10, 10}, 3, 20)[2].height, 0);
}

TEST(ChartGeometryTest, ThinsALineToItsExtremesInEachPixelColumn) {
    using Points = std::vector<ChartPoint>;
    struct Case {
        const char* name;
        Points pixels;
        Points thinned;
    };
    // Points whose x has the same whole part share a column, which keeps its first, lowest,
    // highest and last point in their original order. In column 3 the values 5, 9, 1, 6, 4 lose
    // only the 6. Where the ends are already the extremes, or all values are level, two points
    // remain.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"one point", {{1.5, 4}}, {{1.5, 4}}},
        {"one point a column", {{0, 1}, {1, 5}, {2, 3}}, {{0, 1}, {1, 5}, {2, 3}}},
        {"a peak inside a column",
         {{3.0, 5}, {3.2, 9}, {3.4, 1}, {3.6, 6}, {3.8, 4}, {4.1, 2}},
         {{3.0, 5}, {3.2, 9}, {3.4, 1}, {3.8, 4}, {4.1, 2}}},
        {"the extremes at the ends", {{7.1, 1}, {7.5, 3}, {7.9, 8}}, {{7.1, 1}, {7.9, 8}}},
        {"a level run", {{2.1, 4}, {2.2, 4}, {2.3, 4}}, {{2.1, 4}, {2.3, 4}}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(thinToPixelColumns(test.pixels), test.thinned) << test.name;
    }
    // A full recorder on 500 pixels keeps at most four points a column.
    Points many;
    many.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        // Ten points fall into each column, with x running from 0 to 499.9, so 5000 points must
        // shrink to 2000 or fewer.
        many.push_back({i / 10.0, std::sin(i / 7.0)});
    }
    EXPECT_LE(thinToPixelColumns(many).size(), 4U * 500);
}

TEST(TimeChartTest, AnEmptyRecordHasNoPanelsAndADefaultTimeAxis) {
    const TimeChart chart = layoutTimeChart({}, {}, plot, 16);
    EXPECT_TRUE(chart.series.empty());
    EXPECT_TRUE(chart.panels.empty());
    EXPECT_EQ(chart.time, ChartAxis{});
}

// One row spans neither time nor values, so both axes have to be widened around it. A division by
// a zero span would give no usable pixel; the expected one is (290, 160).
TEST(TimeChartTest, ASingleRowIsOnePointInTheMiddleOfItsPanel) {
    const auto records = rows({{entry("v", "V", 6)}});
    const TimeChart chart = layoutTimeChart(records, {records[0].entries[0]}, plot, 16);
    ASSERT_EQ(chart.panels.size(), 1U);
    ASSERT_EQ(chart.series[0].runs.size(), 1U);
    ASSERT_EQ(chart.series[0].runs[0].size(), 1U);
    const ChartPoint pixel = chart.panels[0].mapping.toPixel(chart.series[0].runs[0][0]);
    EXPECT_NEAR(pixel.x, plot.left + plot.width / 2, 1e-9);
    EXPECT_NEAR(pixel.y, plot.top + plot.height / 2, 1e-9);
}

TEST(TimeChartTest, ARowWithoutAColumnsValueBreaksItsLine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Row 1 lacks the "a" column and row 2 has NaN in it; both count as no value. Row 3 lists its
    // entries the other way round, so values must be found by key and not by position.
    const auto records = rows({
        {entry("v", "V", 1), entry("a", "A", 0.1)},
        {entry("v", "V", 2)},
        {entry("v", "V", 3), entry("a", "A", nan)},
        {entry("a", "A", 0.4), entry("v", "V", 4)},
        {entry("v", "V", 5), entry("a", "A", 0.5)},
    });
    const std::vector<SnapshotEntry> columns{records[0].entries[0], records[0].entries[1]};
    const std::vector<ChartSeries> series = timeSeries(records, columns);
    ASSERT_EQ(series.size(), 2U);
    EXPECT_EQ(series[0].runs,
              (std::vector<std::vector<ChartPoint>>{{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}}));
    EXPECT_EQ(series[1].column, 1U);
    // The two missing rows in succession make a single break, with no empty run between the parts.
    EXPECT_EQ(series[1].runs,
              (std::vector<std::vector<ChartPoint>>{{{0, 0.1}}, {{3, 0.4}, {4, 0.5}}}));
}

TEST(TimeChartTest, ColumnsSharingAUnitShareAPanelInTheOrderUnitsAppear) {
    const auto records = rows({{entry("v1", "V", 1), entry("a", "A", 0.2), entry("v2", "V", 9)},
                               {entry("v1", "V", 2), entry("a", "A", 0.3), entry("v2", "V", 7)}});
    const TimeChart chart = layoutTimeChart(records, records[0].entries, plot, 20);
    ASSERT_EQ(chart.panels.size(), 2U);
    EXPECT_EQ(chart.panels[0].unit, "V");
    // These are indexes into the columns given: v1 is 0 and v2 is 2, with the ampere column
    // between them.
    EXPECT_EQ(chart.panels[0].series, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(chart.panels[1].unit, "A");
    EXPECT_EQ(chart.panels[1].series, (std::vector<std::size_t>{1}));
    // Each panel's y axis spans its own columns; both share the time axis.
    EXPECT_LE(chart.panels[0].mapping.y.min, 1);
    EXPECT_GE(chart.panels[0].mapping.y.max, 9);
    // The volt values reach 9, so a limit of 1 here shows that they do not stretch the ampere
    // axis.
    EXPECT_LE(chart.panels[1].mapping.y.max, 1);
    EXPECT_EQ(chart.panels[0].mapping.x, chart.panels[1].mapping.x);
    EXPECT_EQ(chart.panels[1].mapping.area, (PlotRect{40, 170, 500, 140}));
}

TEST(TimeChartTest, ManyRowsFitTheirAxesWithFewTicks) {
    std::vector<std::vector<SnapshotEntry>> entries;
    entries.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        // The angle runs to almost 50 radians, about eight full waves, so the values come within
        // 0.01 of both 10 and −10.
        entries.push_back({entry("v", "V", 10 * std::sin(i / 100.0))});
    }
    const auto records = rows(entries);
    const TimeChart chart = layoutTimeChart(records, {records[0].entries[0]}, plot, 16);
    const ChartMapping& mapping = chart.panels.at(0).mapping;
    EXPECT_EQ(mapping.x.min, 0);
    EXPECT_GE(mapping.x.max, 4999);
    EXPECT_LE(mapping.x.ticks().size(), 11U);
    EXPECT_LE(mapping.y.min, -9.99);
    EXPECT_GE(mapping.y.max, 9.99);
    EXPECT_LE(mapping.y.ticks().size(), 11U);
    // Every point must land inside the plot, edges included. ASSERT ends the test at the first one
    // outside instead of reporting thousands.
    for (const ChartPoint& point : chart.series[0].runs.at(0)) {
        const ChartPoint pixel = mapping.toPixel(point);
        ASSERT_GE(pixel.x, plot.left);
        ASSERT_LE(pixel.x, plot.right());
        ASSERT_GE(pixel.y, plot.top);
        ASSERT_LE(pixel.y, plot.bottom());
    }
}

TEST(XyChartTest, PairsTheRowsThatHaveBothColumns) {
    const auto records = rows({
        {entry("v", "V", 1), entry("a", "A", 0.01)},
        {entry("v", "V", 2)},
        {entry("a", "A", 0.03), entry("v", "V", 3)},
    });
    // The middle row has no current and is skipped, and the last row is paired correctly although
    // its entries are swapped.
    EXPECT_EQ(xyPoints(records, "v#0", "a#0"), (std::vector<ChartPoint>{{1, 0.01}, {3, 0.03}}));
    EXPECT_EQ(xyPoints(records, "v#0", "v#0"), (std::vector<ChartPoint>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_TRUE(xyPoints(records, "v#0", "gone#0").empty());

    const XyChart chart = layoutXyChart(records, "v#0", "a#0", plot);
    // std::get throws when the variant holds a refusal, so the kind is asserted first. The slope
    // is (0.03 − 0.01) / (3 − 1) = 0.01.
    ASSERT_TRUE(std::holds_alternative<LineFit>(chart.fit));
    EXPECT_NEAR(std::get<LineFit>(chart.fit).slope, 0.01, 1e-12);
    EXPECT_LE(chart.mapping.x.min, 1);
    EXPECT_GE(chart.mapping.x.max, 3);
}

// Even without a single point the mapping needs an axis of some width, so x falls back to 0 to 1
// and the fit reports why it has no line.
TEST(XyChartTest, WithoutPointsTheAxesAreZeroToOneAndTheFitIsRefused) {
    const XyChart chart = layoutXyChart({}, "v#0", "a#0", plot);
    EXPECT_TRUE(chart.points.empty());
    EXPECT_EQ(chart.mapping.x.min, 0);
    EXPECT_EQ(chart.mapping.x.max, 1);
    EXPECT_EQ(std::get<LineFitRefusal>(chart.fit), LineFitRefusal::tooFewPoints);
}

TEST(XyChartTest, ResidualsShareTheXAxisAndSpreadEvenlyAboutZero) {
    // Against y = 2x the residuals are 0.1, −0.1 and 0.2. The NaN point has none and is left out,
    // so three remain.
    const std::vector<ChartPoint> points{{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, std::nan("")}};
    LineFit fit;
    fit.slope = 2;
    const ChartAxis x = ChartAxis::spanning(1, 3, 4);
    const PlotRect strip{10, 200, 300, 60};
    const ResidualStrip residuals = layoutResiduals(points, fit, x, strip);
    ASSERT_EQ(residuals.residuals.size(), 3U);
    EXPECT_NEAR(residuals.residuals[1].y, -0.1, 1e-12);
    EXPECT_NEAR(residuals.residuals[2].y, 0.2, 1e-12);
    EXPECT_EQ(residuals.mapping.x, x);
    EXPECT_EQ(residuals.mapping.area, strip);
    // Equal limits on both sides keep zero in the middle even though the residuals are lopsided.
    EXPECT_EQ(residuals.mapping.y.min, -residuals.mapping.y.max);
    EXPECT_GE(residuals.mapping.y.max, 0.2);
    // Zero sits in the middle of the strip.
    EXPECT_DOUBLE_EQ(residuals.mapping.toPixel({1, 0}).y, 230);

    // On their line, the points' rounding gets no scale of its own.
    const std::vector<ChartPoint> exact{{0.1, 0.3}, {0.2, 0.6}, {0.7, 2.1}};
    fit.slope = 3;
    // In floating point 3 · 0.1 is not exactly 0.3, which leaves a residual of about 1e-16.
    // Scaling to that would blow rounding up to full height, so the axis falls back to 1.
    EXPECT_EQ(layoutResiduals(exact, fit, x, strip).mapping.y.max, 1);
}

}  // namespace
}  // namespace quorvel
