/*
 * Checks how numbers of a line fit become text. Plain values get a set number of significant
 * digits, values with an error are cut to the decimal place of that error, and units are put
 * together from the two axes. The last test joins all of this in the equation, slope, intercept
 * and R² lines.
 */
#include "ui/features/records/logic/fit_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quorvel {
namespace {

TEST(FitTextTest, SignificantDigitsInFixedPoint) {
    struct Case {
        double value;
        const char* text;
    };
    // Digits before the point are never dropped, so 12345.6 shows five of them. Nine decimals are
    // the limit in these cases: 1e-12 shows as zero, and −1e-12 then loses its minus sign.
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
    // A missing x unit leaves the y unit alone, a missing y unit gives "1/s", and equal units
    // cancel to nothing.
    const std::vector<Case> cases = {
        {"V", "A", "A/V"}, {"A", "V", "V/A"}, {"", "V", "V"},
        {"s", "", "1/s"},  {"V", "V", ""},    {"", "", ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(slopeUnit(test.x, test.y), test.unit) << test.x << " " << test.y;
    }
}

TEST(FitTextTest, ValuesAreRoundedToTheirErrors) {
    struct Case {
        double value;
        std::optional<double> error;
        const char* text;
    };
    // The error is rounded first, and its last decimal place then sets that of the value: 0.000396
    // becomes 0.0004, so 0.050123 becomes 0.0501. The same holds left of the point, where 1234
    // becomes 1200 and 56734 becomes 56700.
    const std::vector<Case> cases = {
        // Leading digits 355 to 949: one figure; 100 to 354: two.
        {0.050123, 0.000396, "0.0501 ± 0.0004"},
        {0.050123, 0.000354, "0.05012 ± 0.00035"},
        {0.050123, 0.000355, "0.0501 ± 0.0004"},
        {0.050123, 0.000949, "0.0501 ± 0.0009"},
        {12.34, 0.354, "12.34 ± 0.35"},
        {3.0000909, 1.1247468, "3.0 ± 1.1"},
        {0.5000909, 0.1179055, "0.50 ± 0.12"},
        // The error rounds up to another power of ten and keeps two figures.
        {2.71828, 0.0996, "2.72 ± 0.10"},
        {2.71828, 0.0950, "2.72 ± 0.10"},
        {56734, 1234, "56700 ± 1200"},
        {-0.0214, 0.0031, "-0.0214 ± 0.0031"},
        {-0.00004, 0.0031, "0.0000 ± 0.0031"},
        // No error to round to, or one that is the arithmetic's noise: four figures alone.
        {0.0099634, std::nullopt, "0.009963"},
        {2, 4e-16, "2.000"},
        {0, 0, "0.000"},
    };
    for (const auto& test : cases) {
        const UncertainText text = uncertainText(test.value, test.error);
        // An empty error text means that the value stands alone, without a ± part.
        EXPECT_EQ(text.error.empty() ? text.value : text.value + " ± " + text.error, test.text)
            << test.value;
    }
    // Brackets are needed only when an error and a unit are both present, so that the unit applies
    // to the two numbers.
    EXPECT_EQ(uncertainText(0.050123, 0.000396).withUnit("A/V"), "(0.0501 ± 0.0004) A/V");
    EXPECT_EQ(uncertainText(0.050123, 0.000396).withUnit(""), "0.0501 ± 0.0004");
    EXPECT_EQ(uncertainText(0.050123, std::nullopt).withUnit("A/V"), "0.05012 A/V");
}

// An error of nullopt means that the fit has none, which is different from an error of zero.
LineFit lineOf(double slope, double intercept, std::optional<double> slopeError,
               std::optional<double> interceptError, double rSquared = 1,
               LineFitModel model = LineFitModel::free) {
    LineFit fit;
    fit.model = model;
    fit.slope = slope;
    fit.intercept = intercept;
    fit.slopeError = slopeError;
    fit.interceptError = interceptError;
    fit.rSquared = rSquared;
    return fit;
}

TEST(FitTextTest, TheEquationCarriesUnitsAndTheInterceptsSign) {
    const FitTexts texts =
        fitTexts(lineOf(0.0099634, -0.0021, 0.000012, 0.00031, 0.99871), "V", "A");
    // The intercept's error 0.00031 keeps two figures, hence five decimals and 0.00210. In the
    // equation the minus becomes the operator between the terms, while the intercept's own line
    // keeps it on the number.
    EXPECT_EQ(texts.equation, "y = 0.009963 A/V · x − 0.00210 A");
    EXPECT_EQ(texts.slope, "k = (0.009963 ± 0.000012) A/V");
    EXPECT_EQ(texts.intercept, "b = (-0.00210 ± 0.00031) A");
    EXPECT_EQ(texts.rSquared, "R² = 0.9987");

    const FitTexts level = fitTexts(lineOf(0, 3, std::nullopt, std::nullopt), "", "");
    EXPECT_EQ(level.equation, "y = 0.000 · x + 3.000");
    EXPECT_EQ(level.rSquared, "R² = 1.0000");
    // An intercept that shows as zero is not subtracted.
    EXPECT_EQ(fitTexts(lineOf(1, -1e-12, std::nullopt, std::nullopt), "V", "V").equation,
              "y = 1.000 · x + 0.000000000 V");
    // The error 0.03 is written with two figures as 0.030, so −0.0004 rounds to 0.000 and the sign
    // in front must be a plus.
    EXPECT_EQ(fitTexts(lineOf(0.5, -0.0004, std::nullopt, 0.03), "V", "V").equation,
              "y = 0.5000 · x + 0.000 V");

    const FitTexts origin = fitTexts(
        lineOf(0.050123, 0, 0.000396, std::nullopt, 1, LineFitModel::throughOrigin), "V", "A");
    // A line forced through the origin has no intercept term, and its intercept is given as a
    // plain 0 without an error.
    EXPECT_EQ(origin.equation, "y = 0.0501 A/V · x");
    EXPECT_EQ(origin.slope, "k = (0.0501 ± 0.0004) A/V");
    EXPECT_EQ(origin.intercept, "b = 0 A");
}

}  // namespace
}  // namespace quorvel
