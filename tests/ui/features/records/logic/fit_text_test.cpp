/*
 * Checks how a fitted line is put into words. Numbers are rounded to significant digits without an
 * exponent, the slope's unit is derived from the units of the axes, and both go into the equation
 * and the separate texts.
 */
#include "ui/features/records/logic/fit_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel {
namespace {

TEST(FitTextTest, SignificantDigitsInFixedPoint) {
    struct Case {
        double value;
        const char* text;
    };
    // Four digits are kept from the first nonzero one, but whole digits are never cut: 12345.6
    // becomes 12346. Decimals stop at nine, so -1e-12 shows as zero and loses its sign.
    const std::vector<Case> cases = {
        {0.0099634, "0.009963"},
        {98.6349, "98.63"},
        {12345.6, "12346"},
        {-0.5, "-0.5000"},
        {0, "0.000"},
        {-0.00001, "-0.00001000"},
        {1e-12, "0.000000000"},
        {-1e-12, "0.000000000"},
        {1, "1.000"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(significantText(test.value, 4), test.text) << test.value;
    }
}

TEST(FitTextTest, TheSlopesUnitIsYOverX) {
    struct Case {
        const char* x;
        const char* y;
        const char* unit;
    };
    // Equal units cancel out, and a missing y unit leaves 1 over the x unit.
    const std::vector<Case> cases = {
        {"V", "A", "A/V"}, {"A", "V", "V/A"}, {"", "V", "V"},
        {"s", "", "1/s"},  {"V", "V", ""},    {"", "", ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(slopeUnit(test.x, test.y), test.unit) << test.x << " " << test.y;
    }
}

TEST(FitTextTest, TheEquationCarriesUnitsAndTheInterceptsSign) {
    const FitTexts texts =
        fitTexts({.slope = 0.0099634, .intercept = -0.0021, .rSquared = 0.99871}, "V", "A");
    // The equation moves the intercept's sign into the operator, written as a true minus; the
    // intercept alone keeps a hyphen.
    EXPECT_EQ(texts.equation, "y = 0.009963 A/V · x − 0.002100 A");
    EXPECT_EQ(texts.slope, "0.009963 A/V");
    EXPECT_EQ(texts.intercept, "-0.002100 A");
    EXPECT_EQ(texts.rSquared, "R² = 0.9987");

    const FitTexts level = fitTexts({.slope = 0, .intercept = 3, .rSquared = 1}, "", "");
    EXPECT_EQ(level.equation, "y = 0.000 · x + 3.000");
    EXPECT_EQ(level.rSquared, "R² = 1.0000");
    // An intercept that shows as zero is not subtracted.
    EXPECT_EQ(fitTexts({.slope = 1, .intercept = -1e-12, .rSquared = 1}, "V", "V").equation,
              "y = 1.000 · x + 0.000000000 V");
}

}  // namespace
}  // namespace quorvel
