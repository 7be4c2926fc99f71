/*
 * Checks the state kept for one measuring channel: its latest reading and a bounded history of
 * samples. Measurements built by a helper go in through add, which replaces the raw value, status
 * and time and extends the history and the trend. The tests then read back the scaled value, its
 * text, the fault decision and what clearing leaves behind.
 */
#include "domain/models/channel_reading.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/manual_event_loop.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// Two decimals mean a raw value is divided by 100, so 1234 reads as 12.34 and the raw range of
// 2000 either way is 20 V.
const ChannelDescriptor centivolts{.channel = 0,
                                   .kind = ChannelKind::voltage,
                                   .unit = MeasurementUnit::volt,
                                   .decimals = 2,
                                   .rawMin = -2000,
                                   .rawMax = 2000};

// The time is an offset from the loop's default start, which lets tests state expected times
// without running a loop.
Measurement reading(std::int32_t raw, std::uint8_t status = 0, std::chrono::milliseconds at = 0ms) {
    return {.channel = 0,
            .raw = raw,
            .deviceTimeMs = 0,
            .status = status,
            .receivedAt = ManualEventLoop::defaultStart + at};
}

TEST(ChannelReading, StartsWithoutAReading) {
    const ChannelReading channel(centivolts);
    EXPECT_EQ(channel.descriptor(), centivolts);
    // The missing time is what tells an unused channel from one that measured zero, since raw and
    // value are 0 in both cases.
    EXPECT_FALSE(channel.updatedAt());
    EXPECT_EQ(channel.raw(), 0);
    EXPECT_EQ(channel.value(), 0.0);
    EXPECT_EQ(channel.status(), 0);
    EXPECT_FALSE(channel.isAbnormal());
    EXPECT_TRUE(channel.history().empty());
}

TEST(ChannelReading, TakesTheLatestMeasurementAsItsValue) {
    ChannelReading channel(centivolts);
    channel.add(reading(1234, 0x04, 5ms));

    EXPECT_EQ(channel.raw(), 1234);
    EXPECT_DOUBLE_EQ(channel.value(), 12.34);
    EXPECT_EQ(channel.formattedValue(), "12.34");
    EXPECT_EQ(channel.status(), 0x04);
    EXPECT_EQ(channel.updatedAt(), ManualEventLoop::defaultStart + 5ms);

    channel.add(reading(-5, 0, 6ms));
    // The whole part is zero here, so the minus sign has to come from the value itself and not
    // from the digits before the point.
    EXPECT_EQ(channel.formattedValue(), "-0.05");
    ASSERT_EQ(channel.history().size(), 2U);
    EXPECT_EQ(channel.history().back(),
              (ReadingSample{.value = -0.05, .receivedAt = ManualEventLoop::defaultStart + 6ms}));
}

TEST(ChannelReading, OnlyFaultBitsMakeAReadingAbnormal) {
    ChannelReading channel(centivolts);
    // Counts in an int because an 8-bit counter would wrap from 255 to 0 and never end the loop.
    for (int status = 0; status < 256; ++status) {
        channel.add(reading(0, static_cast<std::uint8_t>(status)));
        const bool fault = (status & (0x01 | 0x02 | 0x08 | 0x10 | 0x20)) != 0;
        EXPECT_EQ(channel.isAbnormal(), fault) << status;
    }
    // 0x84 is 0x80 | 0x04, neither of them a fault bit. The next reading shows that a fault counts
    // as soon as it is the latest.
    channel.add(reading(0, 0x84));
    EXPECT_FALSE(channel.isAbnormal());
    channel.add(reading(0, 0x02));
    EXPECT_TRUE(channel.isAbnormal());
}

TEST(ChannelReading, KeepsTheLast600SamplesAndClearsThemWithoutTheReading) {
    ChannelReading channel(centivolts);
    // Adds raw values 0 to 600, one more than fits. The oldest, 0.00, is pushed out, leaving 0.01
    // at the front and 6.00 at the back.
    for (int i = 0; i < 601; ++i) {
        channel.add(reading(i, 0x01, std::chrono::milliseconds(i)));
    }
    ASSERT_EQ(channel.history().size(), 600U);
    EXPECT_DOUBLE_EQ(channel.history().front().value, 0.01);
    EXPECT_DOUBLE_EQ(channel.history().back().value, 6.0);

    EXPECT_FALSE(channel.trend().empty());
    channel.clearHistory();

    EXPECT_TRUE(channel.history().empty());
    EXPECT_TRUE(channel.trend().empty());
    // Clearing empties the history and the trend together but keeps the latest reading, so a
    // display still has a value to show.
    EXPECT_EQ(channel.raw(), 600);
    EXPECT_EQ(channel.status(), 0x01);
    EXPECT_EQ(channel.updatedAt(), ManualEventLoop::defaultStart + 600ms);
}

}  // namespace
}  // namespace quorvel
