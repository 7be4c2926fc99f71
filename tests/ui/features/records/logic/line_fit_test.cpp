/*
 * Checks the least-squares line fit against cases worked by hand and against certified reference
 * values. A fit returns either a line or the reason why there is none, so the tests ask which kind
 * they got or let std::get throw. Points with a value that is not finite are dropped before
 * anything is counted. The free line has two parameters and the line through the origin has one,
 * which decides when standard errors exist and which inputs are refused.
 */
#include "ui/features/records/logic/line_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace quorvel {
namespace {

struct FitCase {
    const char* name;
    std::vector<ChartPoint> points;
    double slope;
    double intercept;
    double rSquared;
    // The number of points that entered the fit, which is lower than points.size() when some are
    // not finite.
    std::size_t used;
};

TEST(LineFitTest, FitsTheLeastSquaresLine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // For the noisy line the slope is 5.5 / 5 = 1.1, the intercept 2.75 − 1.1 · 1.5 = 1.1 and R²
    // 5.5² / (5 · 8.75), about 0.69. The level line has no spread in y, where R² would be 0/0, and
    // is expected to give 1.
    const std::vector<FitCase> cases = {
        {"exact line", {{0, 1}, {1, 3}, {2, 5}, {3, 7}}, 2, 1, 1, 4},
        // Worked by hand: means 1.5 and 2.75, Sxx 5, Sxy 5.5, Syy 8.75.
        {"noisy line", {{0, 1}, {1, 3}, {2, 2}, {3, 5}}, 1.1, 1.1, 30.25 / 43.75, 4},
        {"two points", {{2, 5}, {4, 4}}, -0.5, 6, 1, 2},
        {"level line", {{-1, 3}, {0, 3}, {5, 3}}, 0, 3, 1, 3},
        // Far from zero with small steps: sums about the origin would lose the slope.
        {"offset data",
         {{1e6, 230.001}, {1e6 + 1, 230.003}, {1e6 + 2, 230.005}},
         0.002,
         230.001 - 0.002e6,
         1,
         3},
        {"unfinished values left out", {{0, 0}, {nan, 4}, {1, 2}, {2, nan}, {2, 4}}, 2, 0, 1, 3},
    };
    for (const FitCase& test : cases) {
        const LineFitResult result = fitLine(test.points);
        ASSERT_TRUE(std::holds_alternative<LineFit>(result)) << test.name;
        const auto& fit = std::get<LineFit>(result);
        EXPECT_NEAR(fit.slope, test.slope, 1e-9) << test.name;
        // The tolerance is wider than for the slope because the offset data lies near x = 1e6,
        // where a slope error is multiplied by a million on the way back to x = 0.
        EXPECT_NEAR(fit.intercept, test.intercept, 1e-6) << test.name;
        EXPECT_NEAR(fit.rSquared, test.rSquared, 1e-9) << test.name;
        EXPECT_EQ(fit.points, test.used) << test.name;
    }
}

TEST(LineFitTest, RefusesWhereNoLineIsDefined) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct RefusalCase {
        const char* name;
        std::vector<ChartPoint> points;
        LineFitRefusal refusal;
    };
    // The number of finite points is judged before their x values: a single point is too few,
    // while the same point twice counts as two and is refused for its equal x.
    const std::vector<RefusalCase> cases = {
        {"no points", {}, LineFitRefusal::tooFewPoints},
        {"one point", {{1, 2}}, LineFitRefusal::tooFewPoints},
        {"one finite point", {{1, 2}, {infinity, 3}}, LineFitRefusal::tooFewPoints},
        {"vertical data", {{2, 1}, {2, 5}, {2, 9}}, LineFitRefusal::allXEqual},
        {"the same point twice", {{3, 3}, {3, 3}}, LineFitRefusal::allXEqual},
        // 0.1 does not average back to itself exactly.
        {"equal x with an inexact mean", {{0.1, 1}, {0.1, 2}, {0.1, 4}}, LineFitRefusal::allXEqual},
    };
    for (const auto& test : cases) {
        const LineFitResult result = fitLine(test.points);
        ASSERT_TRUE(std::holds_alternative<LineFitRefusal>(result)) << test.name;
        EXPECT_EQ(std::get<LineFitRefusal>(result), test.refusal) << test.name;
    }
}

// Certified values: NIST StRD NoInt1 and NoInt2 (through the origin), Anscombe's first set.
TEST(LineFitTest, StandardErrorsMatchCertifiedValues) {
    // For the lines through the origin the intercept columns are 0. The intercept error is
    // compared only when the fit has one.
    struct ErrorCase {
        const char* name;
        LineFitModel model;
        std::vector<ChartPoint> points;
        double slope;
        double slopeError;
        double intercept;
        double interceptError;
        double rSquared;
    };
    std::vector<ChartPoint> noInt1;
    for (int x = 60; x <= 70; ++x) {
        // Eleven points from (60, 130) to (70, 140). They lie on y = x + 70, so a line forced
        // through the origin cannot meet them exactly.
        noInt1.push_back({static_cast<double>(x), static_cast<double>(x + 70)});
    }
    // NoInt2 can be followed by hand: the slope is Σxy / Σx² = 56 / 77. Its R² is taken against
    // Σy² and not about the mean, 56² / (77 · 41) = 0.99335; the usual form would give another
    // number.
    const std::vector<ErrorCase> cases = {
        {"NoInt1", LineFitModel::throughOrigin, noInt1, 2.07438016528926, 0.0165289256198347, 0, 0,
         0.999365492298663},
        {"NoInt2",
         LineFitModel::throughOrigin,
         {{4, 3}, {5, 4}, {6, 4}},
         0.727272727272727,
         0.0420827318078432,
         0,
         0,
         0.993348115299335},
        {"Anscombe I",
         LineFitModel::free,
         {{10, 8.04},
          {8, 6.95},
          {13, 7.58},
          {9, 8.81},
          {11, 8.33},
          {14, 9.96},
          {6, 7.24},
          {4, 4.26},
          {12, 10.84},
          {7, 4.82},
          {5, 5.68}},
         0.500090909090909,
         0.117905500595634,
         3.00009090909091,
         1.12474679080864,
         0.666542459508775},
    };
    for (const ErrorCase& test : cases) {
        const auto fit = std::get<LineFit>(fitLine(test.points, test.model));
        EXPECT_EQ(fit.model, test.model) << test.name;
        EXPECT_NEAR(fit.slope, test.slope, 1e-12) << test.name;
        ASSERT_TRUE(fit.slopeError.has_value()) << test.name;
        EXPECT_NEAR(*fit.slopeError, test.slopeError, 1e-12) << test.name;
        EXPECT_NEAR(fit.intercept, test.intercept, 1e-12) << test.name;
        // Only the free line estimates an intercept, so only that one may carry an error for it.
        EXPECT_EQ(fit.interceptError.has_value(), test.model == LineFitModel::free) << test.name;
        if (fit.interceptError) {
            EXPECT_NEAR(*fit.interceptError, test.interceptError, 1e-12) << test.name;
        }
        EXPECT_NEAR(fit.rSquared, test.rSquared, 1e-12) << test.name;
    }
}

TEST(LineFitTest, ErrorsNeedADegreeOfFreedomAndVanishOnAnExactLine) {
    // Two points fix a free line completely and leave no degree of freedom, so there is no error
    // at all, which is not the same as an error of zero.
    const auto two = std::get<LineFit>(fitLine(std::vector<ChartPoint>{{2, 5}, {4, 4}}));
    EXPECT_FALSE(two.slopeError.has_value());
    EXPECT_FALSE(two.interceptError.has_value());

    const auto exact = std::get<LineFit>(fitLine(std::vector<ChartPoint>{{0, 1}, {1, 3}, {2, 5}}));
    // The third point leaves one degree of freedom: the error now exists and is zero up to
    // rounding.
    EXPECT_NEAR(*exact.slopeError, 0, 1e-15);
    EXPECT_NEAR(*exact.interceptError, 0, 1e-15);

    // Two points already over-determine a line through the origin.
    const auto origin = std::get<LineFit>(
        fitLine(std::vector<ChartPoint>{{1, 0.11}, {2, 0.19}}, LineFitModel::throughOrigin));
    // Σxy = 0.11 + 0.38 = 0.49 and Σx² = 5 give the slope 0.098. The residuals are then 0.012 and
    // −0.006, and with one degree of freedom their squares are divided by 1 and then by Σx².
    EXPECT_NEAR(origin.slope, 0.49 / 5, 1e-15);
    EXPECT_NEAR(*origin.slopeError, std::sqrt((0.012 * 0.012 + 0.006 * 0.006) / 5), 1e-14);
    EXPECT_EQ(origin.intercept, 0);
    // Exact equality works because the intercept is exactly zero and adds no rounding.
    EXPECT_EQ(origin.at(10), origin.slope * 10);
}

TEST(LineFitTest, ALineThroughTheOriginNeedsAnXOtherThanZero) {
    // Σx² is zero here, so the slope would be a division by zero.
    const std::vector<ChartPoint> atZero{{0, 1}, {0, 2}};
    EXPECT_EQ(std::get<LineFitRefusal>(fitLine(atZero, LineFitModel::throughOrigin)),
              LineFitRefusal::allXZero);
    // One x for every point is no line of its own but fixes the one through the origin.
    const std::vector<ChartPoint> oneX{{2, 1}, {2, 3}};
    // Σxy / Σx² = 8 / 8 = 1, the line that passes midway between the two readings.
    EXPECT_NEAR(std::get<LineFit>(fitLine(oneX, LineFitModel::throughOrigin)).slope, 1, 1e-15);
    // One point away from zero would determine this line, yet two are still required.
    EXPECT_EQ(std::get<LineFitRefusal>(
                  fitLine(std::vector<ChartPoint>{{2, 1}}, LineFitModel::throughOrigin)),
              LineFitRefusal::tooFewPoints);
}

TEST(LineFitTest, TheLineGoesThroughTheMeansOfAResistorsPoints) {
    // A 100 Ω resistor read with a little noise on the current.
    std::vector<ChartPoint> points;
    // The noise sums to 0.0002, so the mean current is off by 0.0002 / 8.
    const std::array noise{0.0003, -0.0002, 0.0001, -0.0004, 0.0002, 0.0, -0.0001, 0.0003};
    for (int i = 0; i < 8; ++i) {
        const double volts = 1.0 + i;
        points.push_back({volts, volts / 100 + noise[static_cast<std::size_t>(i)]});
    }
    const auto fit = std::get<LineFit>(fitLine(points));
    EXPECT_NEAR(fit.slope, 0.01, 1e-4);
    EXPECT_NEAR(fit.intercept, 0, 1e-3);
    EXPECT_GT(fit.rSquared, 0.99);
    // Strictly below 1, since the noise leaves residuals that the fit must not hide.
    EXPECT_LT(fit.rSquared, 1);
    // A free least-squares line passes through the mean point, so at the mean voltage 4.5 it must
    // give the mean current, however the noise tilts the slope.
    EXPECT_NEAR(fit.at(4.5), 0.045 + 0.0002 / 8, 1e-12);
}

}  // namespace
}  // namespace quorvel
