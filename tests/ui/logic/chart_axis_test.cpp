/*
 * Checks the arithmetic behind a chart's axis: choosing round limits and a step for a range of
 * values, listing and labelling the ticks, and placing a value as a fraction of the length.
 * Degenerate input such as an empty or infinite range must still give a usable axis.
 */
#include "ui/logic/chart_axis.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace quorvel {
namespace {

TEST(ChartAxisTest, SpansTheValuesFromTickToTickInNiceSteps) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double low;
        double high;
        int intervals;
        double min;
        double max;
        double step;
    };
    // For the voltmeter, 0.16 over 4 intervals is 0.04, which goes up to a step of 0.05; the
    // limits then move outward to its multiples, 9.85 and 10.05. A single value is widened to both
    // sides, an infinite range becomes 0 to 1, and zero intervals count as one.
    const std::vector<Case> cases = {
        {"ends on ticks", 0, 10, 5, 0, 10, 2},
        {"ends between ticks", 0.12, 0.87, 5, 0, 1, 0.2},
        {"across zero", -3.2, 7.9, 5, -5, 10, 5},
        {"reversed", 10, 0, 5, 0, 10, 2},
        {"a voltmeter's readings", 9.86, 10.02, 4, 9.85, 10.05, 0.05},
        {"one value", 5, 5, 5, 4.4, 5.6, 0.2},
        {"one negative value", -20, -20, 4, -22, -18, 1},
        {"zero alone", 0, 0, 4, -1, 1, 0.5},
        {"no finite range", 0, infinity, 5, 0, 1, 0.2},
        {"no interval asked for", 0, 10, 0, 0, 10, 10},
    };
    for (const auto& test : cases) {
        const ChartAxis axis = ChartAxis::spanning(test.low, test.high, test.intervals);
        EXPECT_NEAR(axis.min, test.min, 1e-12) << test.name;
        EXPECT_NEAR(axis.max, test.max, 1e-12) << test.name;
        EXPECT_DOUBLE_EQ(axis.step, test.step) << test.name;
    }
}

TEST(ChartAxisTest, TicksRunFromMinToMaxAndHitZeroExactly) {
    const ChartAxis axis{-0.3, 0.3, 0.1};
    const std::vector<double> ticks = axis.ticks();
    ASSERT_EQ(ticks.size(), 7U);
    EXPECT_DOUBLE_EQ(ticks.front(), -0.3);
    EXPECT_DOUBLE_EQ(ticks.back(), 0.3);
    // Adding 0.1 repeatedly to -0.3 would leave a tiny remainder here. Negative zero would pass
    // this comparison, but the label check below rules out a minus sign.
    EXPECT_EQ(ticks[3], 0.0);
    EXPECT_EQ(axis.label(ticks[3]), "0.0");
    EXPECT_TRUE((ChartAxis{0, 1, 0}).ticks().empty());
}

TEST(ChartAxisTest, LabelsCarryTheDigitsTheStepNeeds) {
    struct Case {
        double step;
        double value;
        const char* label;
    };
    // Decimals stop at six, even for a step of 1e-9, and -0.04 rounds to 0.0 without a minus sign.
    const std::vector<Case> cases = {
        {5, 15, "15"},         {1, -3, "-3"},        {0.5, 2.5, "2.5"},
        {0.2, 0.4, "0.4"},     {0.05, 9.85, "9.85"}, {0.001, 0.012, "0.012"},
        {1e-9, 0, "0.000000"}, {0.1, -0.04, "0.0"},  {100, 1200, "1200"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ((ChartAxis{0, 1, test.step}).label(test.value), test.label)
            << test.step << " " << test.value;
    }
}

// Zero lies 5 along a length of 20, so 0.25. Values beyond the axis are not clamped, and an axis
// without length gives 0 instead of dividing by zero.
TEST(ChartAxisTest, PlacesValuesAlongTheAxis) {
    const ChartAxis axis{-5, 15, 5};
    EXPECT_DOUBLE_EQ(axis.fraction(-5), 0);
    EXPECT_DOUBLE_EQ(axis.fraction(15), 1);
    EXPECT_DOUBLE_EQ(axis.fraction(0), 0.25);
    EXPECT_DOUBLE_EQ(axis.fraction(25), 1.5);
    EXPECT_DOUBLE_EQ((ChartAxis{1, 1, 1}).fraction(1), 0);
}

// The result stays between 2 and 10: 2000 / 90 would be 22 and 60 / 90 would be 0. A spacing of
// zero also gives 2.
TEST(ChartAxisTest, TickIntervalsFitTheLength) {
    EXPECT_EQ(tickIntervals(900, 90), 10);
    EXPECT_EQ(tickIntervals(450, 90), 5);
    EXPECT_EQ(tickIntervals(2000, 90), 10);
    EXPECT_EQ(tickIntervals(60, 90), 2);
    EXPECT_EQ(tickIntervals(0, 90), 2);
    EXPECT_EQ(tickIntervals(100, 0), 2);
}

}  // namespace
}  // namespace quorvel
