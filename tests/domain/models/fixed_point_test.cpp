/*
 * Checks the conversion of a double to text with a fixed number of decimals. Rounding works on the
 * short decimal form of the value rather than on its exact binary content, with halves going away
 * from zero. The sign of a negative value survives rounding to zero, and non-finite values become
 * words.
 */
#include "domain/models/fixed_point.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace quorvel {
namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

TEST(FormatFixedPoint, PrintsExactlyTheGivenDigitsRoundingHalvesAwayFromZero) {
    // The stored double for 1.005 lies slightly below that number, so rounding its binary value
    // would print "1.00"; the expected "1.01" needs the decimal digits. A negative digit count
    // acts as zero, which turns -3.7 with -1 decimals into "-4".
    const std::vector<FixedCase> cases = {
        {9.86, 2, "9.86"},
        {10.0, 2, "10.00"},
        {1234 * 0.01, 2, "12.34"},
        {-5 * 0.01, 2, "-0.05"},
        {0.1 + 0.2, 2, "0.30"},
        {1234567.891, 1, "1234567.9"},
        {42.0, 0, "42"},
        {0.0, 0, "0"},
        {0.0, 3, "0.000"},
        {1.0 / 3.0, 10, "0.3333333333"},
        {1e21, 2, "1000000000000000000000.00"},
        {1.5e-7, 6, "0.000000"},
        {-3.7, -1, "-4"},
        // Halves, exactly representable or not, go away from zero.
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.125, 2, "0.13"},
        {2.675, 2, "2.68"},
        {-2.675, 2, "-2.68"},
        {1.005, 2, "1.01"},
        {5e-7, 6, "0.000001"},
        {0.005, 2, "0.01"},
        // Just below a half stays below.
        {2.6749999, 2, "2.67"},
        {0.0049, 2, "0.00"},
        // Rounding carries into new digits.
        {9.995, 2, "10.00"},
        {99.96, 1, "100.0"},
        {0.96, 0, "1"},
        // A negative value keeps its minus; negative zero has none.
        {-0.004, 2, "-0.00"},
        {-0.0, 2, "0.00"},
        {-0.4, 0, "-0"},
        {-0.005, 2, "-0.01"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
        {std::numeric_limits<double>::infinity(), 2, "Infinity"},
        {-std::numeric_limits<double>::infinity(), 0, "-Infinity"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(formatFixedPoint(c.value, c.decimals), c.expected)
            << c.value << " with " << c.decimals << " decimals";
    }
}

TEST(FormatFixedPoint, HandlesTheExtremesOfDouble) {
    const std::string largest = formatFixedPoint(std::numeric_limits<double>::max(), 1);
    // The largest double has 309 digits before the point; the point and one decimal add two more
    // characters.
    EXPECT_EQ(largest.size(), 309U + 2U);
    EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
    // After the 17 significant digits come zeros, not the digits of the exact binary value.
    EXPECT_EQ(largest.substr(largest.size() - 4), "00.0");

    EXPECT_EQ(formatFixedPoint(std::numeric_limits<double>::denorm_min(), 6), "0.000000");
    EXPECT_EQ(formatFixedPoint(-std::numeric_limits<double>::denorm_min(), 0), "-0");
}

}  // namespace
}  // namespace quorvel
