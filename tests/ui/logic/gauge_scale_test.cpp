/*
 * Pins down the arithmetic behind a gauge: where its arc starts, how a reading becomes a share of
 * that arc, and how a range is cut into labelled intervals. The cases run from the inner steps
 * outwards, with niceStep picking a round step and GaugeScale::forRange giving the step, the
 * interval count and the labels for a range. NaN, infinity and empty or inverted ranges must still
 * give a usable result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ui/logic/gauge_scale.h"

namespace quorvel {
namespace {

TEST(GaugeScaleTest, SweepIsSymmetricAboutStraightUp) {
    // The start lies 1.22 radians before 1.5 pi, so the second expectation holds only for a sweep
    // of 2.44 radians.
    EXPECT_NEAR(gaugeStartAngle, 3.49238898038469, 1e-12);
    EXPECT_NEAR(gaugeStartAngle + gaugeSweep / 2, 1.5 * std::numbers::pi, 1e-12);
}

TEST(GaugeScaleTest, FractionClampsAndIgnoresEmptyOrInvertedRanges) {
    struct Case {
        double value, min, max, expected;
    };
    // The range 5 to 5 would divide zero by zero, and NaN slips through plain less-than and
    // greater-than clamps, so both need a defined result of 0.
    const Case cases[] = {
        {1.65, 0, 3.3, 0.5}, {-1, 0, 10, 0},    {11, 0, 10, 1},  {5, 5, 5, 0},
        {3, 10, 0, 0},       {0, -20, 20, 0.5}, {NAN, 0, 10, 0}, {20, 0, 20, 1},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(fraction(c.value, c.min, c.max), c.expected)
            << c.value << " in " << c.min << ".." << c.max;
    }
}

TEST(GaugeScaleTest, NiceStepRoundsUpToOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double raw, expected;
    };
    // A raw step that is already round stays as it is, so 5 gives 5 while 5.5 moves up to 10. Zero
    // and negative input have no usable power of ten and give 1.
    const Case cases[] = {
        {0, 1},         {-3, 1},        {1, 1},           {1.5, 2},        {2, 2},
        {2.1, 5},       {5, 5},         {5.5, 10},        {3.3 / 6, 1},    {20.0 / 6, 5},
        {40.0 / 6, 10}, {1.0 / 6, 0.2}, {0.05 / 6, 0.01}, {100.0 / 6, 20}, {1234, 2000},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(niceStep(c.raw), c.expected, c.expected * 1e-12) << c.raw;
    }
}

TEST(GaugeScaleTest, ScalesOfTheCommonRanges) {
    struct Case {
        double min, max;
        int decimals;
        double step;
        int count;
        std::vector<std::string> labels;
    };
    // Steps of 0.5 and 0.2 print one decimal although the channel has three, while a step of 0.01
    // prints three. Empty and inverted ranges get step 1 and two intervals counted up from min.
    const Case cases[] = {
        {0, 20, 2, 5, 4, {"0", "5", "10", "15", "20"}},
        {-20, 20, 1, 10, 4, {"-20", "-10", "0", "10", "20"}},
        {0, 2, 3, 0.5, 4, {"0.0", "0.5", "1.0", "1.5", "2.0"}},
        {0, 1, 3, 0.2, 5, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {0, 0.05, 3, 0.01, 5, {"0.000", "0.010", "0.020", "0.030", "0.040", "0.050"}},
        {0, 100, 0, 20, 5, {"0", "20", "40", "60", "80", "100"}},
        {5, 5, 2, 1, 2, {"5", "6", "7"}},
        // The labels stop short of the end while the needle keeps the true range.
        {0, 3.3, 2, 1, 3, {"0", "1", "2", "3"}},
        {10, 0, 1, 1, 2, {"10", "11", "12"}},
        // Fine scales take the channel's decimals, at most three.
        {0, 0.006, 6, 0.001, 6, {"0.000", "0.001", "0.002", "0.003", "0.004", "0.005", "0.006"}},
    };
    for (const Case& c : cases) {
        const GaugeScale scale = GaugeScale::forRange(c.min, c.max, c.decimals);
        EXPECT_NEAR(scale.step, c.step, c.step * 1e-12) << c.min << ".." << c.max;
        EXPECT_EQ(scale.count, c.count) << c.min << ".." << c.max;
        EXPECT_EQ(scale.labels, c.labels) << c.min << ".." << c.max;
    }
}

TEST(GaugeScaleTest, IntervalCountStaysBetweenTwoAndTwelve) {
    // 0 to 70: step 20 gives 3.5 intervals, rounded half away from zero to 4.
    EXPECT_EQ(GaugeScale::forRange(0, 70, 1).count, 4);
    // 0 to 110: step 20 gives 5.5 → 6.
    EXPECT_EQ(GaugeScale::forRange(0, 110, 1).count, 6);
    // An empty range, a tiny one and a huge one push the count towards its limits. There is one
    // label more than there are intervals, because both ends are labelled.
    for (const double max : {0.0, 1e-300, 1e300}) {
        const GaugeScale scale = GaugeScale::forRange(0, max, 2);
        EXPECT_GE(scale.count, 2) << max;
        EXPECT_LE(scale.count, 12) << max;
        EXPECT_EQ(scale.labels.size(), static_cast<std::size_t>(scale.count) + 1);
    }
    const GaugeScale infinite = GaugeScale::forRange(0, INFINITY, 2);
    EXPECT_EQ(infinite.labels.size(), static_cast<std::size_t>(infinite.count) + 1);
}

}  // namespace
}  // namespace quorvel
