#include "ui/features/card/logic/trend_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// Readings at `period` from `from` for `count` readings, the i-th with value(i).
void feedTrend(ReadingTrend& trend, std::chrono::milliseconds from,
               std::chrono::milliseconds period, int count,
               const std::function<double(int)>& value) {
    for (int i = 0; i < count; ++i) {
        trend.add(value(i), ManualEventLoop::defaultStart + from + period * i);
    }
}

std::size_t pointCount(const TrendChart& chart) {
    std::size_t count = 0;
    for (const auto& run : chart.runs) {
        count += run.size();
    }
    return count;
}

const TrendChart::Area trendPlot{.left = 40, .top = 10, .width = 300, .height = 120};

// The shape of the line for each kind of minute: how many runs, how many points each.
TEST(TrendChartTest, RunsAndPointsFollowTheReadings) {
    struct Case {
        std::string name;
        std::function<void(ReadingTrend&)> readings;
        std::vector<std::size_t> runSizes;
    };
    const auto constant = [](int) { return 2.5; };
    const auto zigzag = [](int i) { return i % 2 == 0 ? 1.0 : 3.0; };
    const std::vector<Case> cases = {
        {"empty", [](ReadingTrend&) {}, {}},
        {"one reading", [&](ReadingTrend& t) { feedTrend(t, 0ms, 100ms, 1, constant); }, {1}},
        // 600 slots on 300 columns: two slots a column, one point each while constant.
        {"constant minute",
         [&](ReadingTrend& t) { feedTrend(t, 0ms, 100ms, 600, constant); },
         {300}},
        // Both extremes of each column, at most two points a column.
        {"600 readings zigzag",
         [&](ReadingTrend& t) { feedTrend(t, 0ms, 100ms, 600, zigzag); },
         {600}},
        {"100 a second", [&](ReadingTrend& t) { feedTrend(t, 0ms, 10ms, 6000, zigzag); }, {600}},
        // 1 a second, the slowest rate: one run, not 60 dots.
        {"1 a second", [&](ReadingTrend& t) { feedTrend(t, 0ms, 1000ms, 60, constant); }, {60}},
        // A pause of exactly the gap's length keeps the line; one slot more breaks it. The first
        // ten slots fall on six columns here.
        {"2 s pause",
         [&](ReadingTrend& t) {
             feedTrend(t, 0ms, 100ms, 10, constant);
             feedTrend(t, 2900ms, 100ms, 10, constant);
         },
         {11}},
        {"2.1 s pause",
         [&](ReadingTrend& t) {
             feedTrend(t, 0ms, 100ms, 10, constant);
             feedTrend(t, 3000ms, 100ms, 10, constant);
         },
         {5, 5}},
        {"readings stopped twice",
         [&](ReadingTrend& t) {
             feedTrend(t, 0ms, 100ms, 100, constant);
             feedTrend(t, 20'000ms, 100ms, 1, constant);
             feedTrend(t, 30'000ms, 100ms, 100, constant);
         },
         {50, 1, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingTrend trend;
        c.readings(trend);
        const TrendChart chart = TrendChart::layout(trend, trendPlot);
        std::vector<std::size_t> sizes;
        for (const auto& run : chart.runs) {
            sizes.push_back(run.size());
            EXPECT_TRUE(std::ranges::is_sorted(run, {}, &TrendChart::Point::x));
        }
        EXPECT_EQ(sizes, c.runSizes);
        for (const auto& run : chart.runs) {
            for (const TrendChart::Point& point : run) {
                EXPECT_GE(point.x, trendPlot.left);
                EXPECT_LE(point.x, trendPlot.left + trendPlot.width);
                EXPECT_GE(point.y, trendPlot.top);
                EXPECT_LE(point.y, trendPlot.top + trendPlot.height);
            }
        }
    }
}

TEST(TrendChartTest, TheWindowsEdgesAreThePlotsEdges) {
    ReadingTrend trend;
    trend.add(1, ManualEventLoop::defaultStart);
    trend.add(2, ManualEventLoop::defaultStart + 59'950ms);
    TrendChart chart = TrendChart::layout(trend, trendPlot);
    ASSERT_EQ(chart.runs.size(), 2U);
    EXPECT_EQ(chart.runs.front().front().x, trendPlot.left + 0.5);
    EXPECT_EQ(chart.runs.back().back().x, trendPlot.left + trendPlot.width - 0.5);

    // 60 s after the first reading it has left the window.
    trend.add(3, ManualEventLoop::defaultStart + 60'000ms);
    chart = TrendChart::layout(trend, trendPlot);
    ASSERT_EQ(chart.runs.size(), 1U);
    EXPECT_EQ(pointCount(chart), 2U);
    EXPECT_EQ(chart.xOfSecondsAgo(TrendChart::windowSeconds), trendPlot.left);
    EXPECT_EQ(chart.xOfSecondsAgo(0), trendPlot.left + trendPlot.width);
}

// A single spike among 6000 readings still reaches the top of its column, and the axis holds it.
TEST(TrendChartTest, ThinningKeepsEveryPeak) {
    ReadingTrend trend;
    feedTrend(trend, 0ms, 10ms, 6000, [](int i) { return i == 3001 ? 9.0 : 1.0 + (i % 3) * 0.01; });
    const TrendChart chart = TrendChart::layout(trend, trendPlot);
    ASSERT_EQ(chart.runs.size(), 1U);
    const auto& run = chart.runs.front();
    const auto top = std::ranges::min_element(run, {}, &TrendChart::Point::y);
    EXPECT_EQ(top->y, chart.yOf(9.0));
    EXPECT_NEAR(top->x, trendPlot.left + 150.5, 1);
    EXPECT_EQ(std::ranges::count(run, top->y, &TrendChart::Point::y), 1);
    EXPECT_LT(chart.value.min, 1.0);
    EXPECT_GT(chart.value.max, 9.0);
}

TEST(TrendChartTest, AxesArePaddedNeverFlatAndTickedBySecondsAgo) {
    struct Case {
        std::string name;
        std::vector<double> values;
        double width;
        double height;
        ChartAxis value;
        std::vector<double> timeTicks;
    };
    const std::vector<Case> cases = {
        {"empty", {}, 300, 120, {0, 1, 0.5}, {0, 20, 40, 60}},
        {"constant", {2.5, 2.5, 2.5}, 300, 120, {2.2, 2.8, 0.2}, {0, 20, 40, 60}},
        {"constant zero", {0, 0}, 300, 120, {-1, 1, 1}, {0, 20, 40, 60}},
        // 5 … 10 padded by 6 % each way, then out to the ticks.
        {"rising", {5, 6, 8, 10}, 300, 120, {4, 12, 2}, {0, 20, 40, 60}},
        {"negative", {-3, -1}, 300, 72, {-4, 0, 2}, {0, 20, 40, 60}},
        // A wide trendPlot ticks every 10 s; a narrow one every 20 s, never a step that misses 60.
        {"wide", {1, 2}, 1000, 300, {0.8, 2.2, 0.2}, {0, 10, 20, 30, 40, 50, 60}},
        {"narrow", {1, 2}, 120, 60, {0, 3, 1}, {0, 20, 40, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingTrend trend;
        feedTrend(trend, 0ms, 100ms, static_cast<int>(c.values.size()),
                  [&](int i) { return c.values[static_cast<std::size_t>(i)]; });
        const TrendChart chart =
            TrendChart::layout(trend, {.left = 0, .top = 0, .width = c.width, .height = c.height});
        EXPECT_NEAR(chart.value.min, c.value.min, 1e-9);
        EXPECT_NEAR(chart.value.max, c.value.max, 1e-9);
        EXPECT_NEAR(chart.value.step, c.value.step, 1e-9);
        EXPECT_GT(chart.value.max, chart.value.min);
        EXPECT_EQ(chart.timeTicks, c.timeTicks);
    }
}

}  // namespace
}  // namespace quorvel
