/*
 * Checks how a channel descriptor turns raw integer counts into physical values and display text.
 * The number of decimals drives both directions: it sets the power of ten that divides a raw count
 * and the digits printed after the point. The last test chains the two conversions, so a raw count
 * must come back as its own digits.
 */
#include "domain/models/channel_descriptor.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quorvel {
namespace {

// The cast is needed because braces reject narrowing a run-time int to std::uint8_t. Fields not
// named here keep their defaults.
ChannelDescriptor withDecimals(int decimals) {
    return {.decimals = static_cast<std::uint8_t>(decimals)};
}

TEST(ChannelDescriptor, ScalesRawCountsByTenToTheDecimals) {
    const double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    for (int decimals = 0; decimals <= 6; ++decimals) {
        // Exact comparison is fair here, since powers of ten up to 1000000 are whole numbers that
        // a double holds exactly.
        EXPECT_EQ(withDecimals(decimals).scale(), scales[decimals]) << decimals;
    }
    const auto centi = withDecimals(2);
    EXPECT_DOUBLE_EQ(centi.rawToValue(1234), 12.34);
    EXPECT_DOUBLE_EQ(centi.rawToValue(-50), -0.5);

    const ChannelDescriptor range{.decimals = 2, .rawMin = 0, .rawMax = 4000};
    EXPECT_EQ(range.minValue(), 0.0);
    EXPECT_EQ(range.maxValue(), 40.0);
    const ChannelDescriptor extremes{.decimals = 6,
                                     .rawMin = std::numeric_limits<std::int32_t>::min(),
                                     .rawMax = std::numeric_limits<std::int32_t>::max()};
    EXPECT_DOUBLE_EQ(extremes.minValue(), -2147.483648);
    EXPECT_DOUBLE_EQ(extremes.maxValue(), 2147.483647);
}

TEST(ChannelDescriptor, FormatsFixedPointRoundingHalfAwayFromZero) {
    struct Case {
        int decimals;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {2, 12.3, "12.30"},
        {0, 7.6, "8"},
        {0, 7.4, "7"},
        {2, 12.34, "12.34"},
        {2, -0.05, "-0.05"},
        {3, 0.0, "0.000"},
        {2, -0.0, "0.00"},
        {1, -0.04, "-0.0"},  // a negative value keeps its sign
        {0, 0.5, "1"},       // exact ties go away from zero
        {0, -0.5, "-1"},
        {0, 2.5, "3"},
        {0, 99.5, "100"},
        {0, -99.5, "-100"},
        {2, 0.125, "0.13"},
        {2, -0.125, "-0.13"},
        {1, 9.75, "9.8"},
        {1, 99.95, "100.0"},  // 99.95 is stored just above the tie
        {2, 1.005, "1.01"},   // rounds the decimal the value was written as
        {6, 2147.483647, "2147.483647"},
        {0, 1e20, "100000000000000000000"},
        {3, 123456789.0625, "123456789.063"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withDecimals(c.decimals).formatValue(c.value), c.text)
            << c.value << " with " << c.decimals;
    }
}

TEST(ChannelDescriptor, FormatsEveryRawValueOfItsOwnScaleExactly) {
    // What cards show: raw / 10^decimals must print back as the raw digits.
    const auto micro = withDecimals(6);
    EXPECT_EQ(micro.formatValue(micro.rawToValue(-1)), "-0.000001");
    EXPECT_EQ(micro.formatValue(micro.rawToValue(1500000)), "1.500000");
    const auto centi = withDecimals(2);
    // The range crosses zero, so it covers values such as -5, printed as "-0.05", whose whole part
    // alone would lose the sign.
    for (std::int32_t raw = -1005; raw <= 1005; raw += 5) {
        const std::string sign = raw < 0 ? "-" : "";
        const int magnitude = raw < 0 ? -raw : raw;
        // Adding 100 and dropping the first digit keeps the leading zero of the cents: for 1005,
        // 1005 % 100 is 5, 105 becomes "05", and the expected text is "10.05".
        const std::string cents = std::to_string(100 + magnitude % 100).substr(1);
        EXPECT_EQ(centi.formatValue(centi.rawToValue(raw)),
                  sign + std::to_string(magnitude / 100) + "." + cents)
            << raw;
    }
}

}  // namespace
}  // namespace quorvel
