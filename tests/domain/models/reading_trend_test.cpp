/*
 * Checks a rolling one-minute trend that gathers readings into 600 slots of 100 ms. Readings go in
 * with a time, which picks the slot, and the latest one sets where the window ends. Position 0 is
 * the oldest slot and the last position the newest. The summary of minimum, maximum and mean is
 * compared with values worked out by hand or from the raw readings, across gaps, resets, clearing
 * and times that run backwards.
 */
#include "domain/models/reading_trend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "base/manual_event_loop.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// Slot numbers in these tests count from this start: an offset of 5000 ms falls in slot 50.
ReadingTrend::Clock::time_point trendTime(std::chrono::milliseconds offset) {
    return ManualEventLoop::defaultStart + offset;
}

// Counts the slots in the window that hold at least one reading, which shows how many gaps there
// are.
std::size_t filledSlots(const ReadingTrend& trend) {
    std::size_t filled = 0;
    for (std::size_t position = 0; position < ReadingTrend::slotCount; ++position) {
        filled += trend.slot(position).count > 0 ? 1 : 0;
    }
    return filled;
}

TEST(ReadingTrend, StartsEmptyWithNothingToSummarise) {
    const ReadingTrend trend;
    EXPECT_TRUE(trend.empty());
    EXPECT_EQ(trend.summary(), ReadingTrend::Summary{});
    EXPECT_EQ(trend.slot(ReadingTrend::slotCount - 1).count, 0);
}

// Two minutes at 100 readings a second: the summary is that of the readings of the window's 600
// slots exactly, the older ones left out.
TEST(ReadingTrend, SummaryIsExactOverTheLastMinuteAtAHighRate) {
    ReadingTrend trend;
    std::vector<double> values;
    for (int i = 0; i < 12000; ++i) {
        const double value = 10 * std::sin(i / 37.0) + (i % 7);
        // Keeps the raw readings beside the trend, so the expected figures are computed without
        // any slots.
        values.push_back(value);
        trend.add(value, trendTime(std::chrono::milliseconds(i * 10)));
    }
    // The latest reading is at 119.99 s, in slot 1199; the window starts at slot 600 (60.0 s).
    const std::vector<double> window(values.begin() + 6000, values.end());
    double sum = 0;
    for (const double value : window) {
        sum += value;
    }
    const ReadingTrend::Summary summary = trend.summary();
    // Minimum and maximum must match exactly, as they are copies of readings. The mean gets a tiny
    // tolerance because adding the same numbers in another grouping can round differently.
    EXPECT_EQ(summary.min, *std::ranges::min_element(window));
    EXPECT_EQ(summary.max, *std::ranges::max_element(window));
    ASSERT_TRUE(summary.mean);
    EXPECT_NEAR(*summary.mean, sum / static_cast<double>(window.size()), 1e-12);

    EXPECT_EQ(filledSlots(trend), ReadingTrend::slotCount);
    const ReadingTrend::Slot oldest = trend.slot(0);
    // At one reading every 10 ms a 100 ms slot holds ten, so the oldest slot covers the first ten
    // of the window.
    EXPECT_EQ(oldest.count, 10);
    EXPECT_EQ(oldest.min, *std::min_element(window.begin(), window.begin() + 10));
    EXPECT_EQ(oldest.max, *std::max_element(window.begin(), window.begin() + 10));
}

TEST(ReadingTrend, TheWindowEndsAtTheLatestReadingAndHoldsItsFirstSlot) {
    ReadingTrend trend;
    // 0 ms and 99 ms share slot 0, while 59,950 ms falls in slot 599, the last that still keeps
    // slot 0 in view.
    trend.add(1, trendTime(0ms));
    trend.add(2, trendTime(99ms));
    trend.add(5, trendTime(59'950ms));
    // Slot 0 is the oldest of the window ending in slot 599.
    EXPECT_EQ(trend.slot(0).count, 2);
    EXPECT_EQ(trend.slot(ReadingTrend::slotCount - 1).sum, 5);
    EXPECT_EQ(trend.summary().min, 1);

    // One more slot pushes the first out.
    trend.add(3, trendTime(60'000ms));
    // 60,000 ms opens slot 600, so the window becomes slots 1 to 600. Readings 1 and 2 leave, and
    // 5 and 3 give a mean of 4.
    EXPECT_EQ(trend.slot(0).count, 0);
    EXPECT_EQ(trend.summary(), (ReadingTrend::Summary{.min = 3, .max = 5, .mean = 4}));
}

TEST(ReadingTrend, SlotsWithoutReadingsAreGaps) {
    ReadingTrend trend;
    for (int i = 0; i < 10; ++i) {
        trend.add(i, trendTime(std::chrono::milliseconds(i * 100)));
    }
    // Readings stop for 4 s, then come again.
    trend.add(20, trendTime(5'000ms));
    // Ten slots from the first second plus slot 50 at 5,000 ms.
    EXPECT_EQ(filledSlots(trend), 11U);
    const std::size_t last = ReadingTrend::slotCount - 1;
    EXPECT_EQ(trend.slot(last).count, 1);
    // The last position is slot 50, so the 40 before it are slots 10 to 49, all empty. The one
    // before those is slot 9, holding the reading 9.
    for (std::size_t position = last - 40; position < last; ++position) {
        EXPECT_EQ(trend.slot(position).count, 0) << position;
    }
    EXPECT_EQ(trend.slot(last - 41).sum, 9);
}

TEST(ReadingTrend, ResetRestartsMinimumAndMaximumButKeepsLineAndMean) {
    ReadingTrend trend;
    trend.add(-4, trendTime(0ms));
    trend.add(8, trendTime(500ms));
    trend.add(2, trendTime(520ms));
    trend.resetMinMax();
    // The mean still covers all three readings: (-4 + 8 + 2) / 3 = 2.
    EXPECT_EQ(trend.summary(), (ReadingTrend::Summary{.min = {}, .max = {}, .mean = 2}));

    // Into the slot the reset fell in, and a later one.
    trend.add(3, trendTime(540ms));
    trend.add(1, trendTime(900ms));
    // The 8 shares a slot with the 3 but came before the reset, so it must not return as the
    // maximum. The mean is (-4 + 8 + 2 + 3 + 1) / 5 = 2.
    EXPECT_EQ(trend.summary(), (ReadingTrend::Summary{.min = 1, .max = 3, .mean = 2}));
    // The latest reading is in slot 9, so slot 5 is four positions before the end. Its own
    // extremes ignore the reset, which keeps the drawn line intact.
    const ReadingTrend::Slot resetSlot = trend.slot(ReadingTrend::slotCount - 5);
    EXPECT_EQ(resetSlot.count, 3);
    EXPECT_EQ(resetSlot.min, 2);
    EXPECT_EQ(resetSlot.max, 8);
}

TEST(ReadingTrend, ClearForgetsAndAClockSetBackStartsAgain) {
    ReadingTrend trend;
    trend.add(7, trendTime(10'000ms));
    trend.clear();
    EXPECT_TRUE(trend.empty());
    EXPECT_EQ(trend.summary(), ReadingTrend::Summary{});

    trend.add(7, trendTime(100'000ms));
    // 30 s back is slot 700, inside the window of slots 401 to 1000, so the reading is added to
    // its old slot.
    trend.add(6, trendTime(70'000ms));
    EXPECT_EQ(trend.summary().max, 7) << "a late reading inside the window counts";
    // Slot 200 lies before the window. The trend takes this as a clock set back, drops what it
    // held and starts with this reading alone.
    trend.add(1, trendTime(20'000ms));
    EXPECT_EQ(trend.summary(), (ReadingTrend::Summary{.min = 1, .max = 1, .mean = 1}));
    EXPECT_EQ(filledSlots(trend), 1U);
}

}  // namespace
}  // namespace quorvel
