/*
 * Checks the contrast ratio between two tones and the search for a lighter or darker tone that
 * reaches a given ratio. The search returns no value when the ratio is out of reach, and the
 * OrWhite and OrBlack variants then give the extreme tone.
 */
#include "ui/logic/color/contrast.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel::color {
namespace {

TEST(Contrast, RatioSpansOneToTwentyOneAndClampsTones) {
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(0.0, 100.0), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(100.0, 0.0), 21.0);
    // Clamped to 0 and 100 before the ratio is taken.
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(-20.0, 140.0), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatioOfTones(42.0, 42.0), 1.0);
    EXPECT_NEAR(contrastRatioOfTones(50.0, 100.0), 4.5, 0.5);
}

TEST(Contrast, LighterAndDarkerFindTheNearestToneThatKeepsTheRatio) {
    struct Case {
        double tone;
        double ratio;
    };
    const std::vector<Case> cases{{0.0, 3.0}, {10.0, 4.5}, {20.0, 7.0}, {45.0, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tone << " " << c.ratio);
        const std::optional<double> lighter = lighterTone(c.tone, c.ratio);
        ASSERT_TRUE(lighter.has_value());
        EXPECT_GE(contrastRatioOfTones(*lighter, c.tone), c.ratio);
        // One tone closer already misses the ratio, so the result is the nearest fit and not just
        // any tone that passes.
        EXPECT_LT(contrastRatioOfTones(*lighter - 1.0, c.tone), c.ratio);

        // Mirroring leaves room on the dark side: tone 0 has nothing darker, but 100 does.
        const double mirrored = 100.0 - c.tone;
        const std::optional<double> darker = darkerTone(mirrored, c.ratio);
        ASSERT_TRUE(darker.has_value());
        EXPECT_GE(contrastRatioOfTones(*darker, mirrored), c.ratio);
        EXPECT_LT(contrastRatioOfTones(*darker + 1.0, mirrored), c.ratio);
    }
}

TEST(Contrast, UnreachableRatiosFallBackToWhiteOrBlack) {
    EXPECT_FALSE(lighterTone(90.0, 7.0).has_value());
    EXPECT_FALSE(darkerTone(10.0, 7.0).has_value());
    // Unlike the ratio, the search rejects a tone outside 0 to 100 instead of clamping it.
    EXPECT_FALSE(lighterTone(-1.0, 3.0).has_value());
    EXPECT_FALSE(darkerTone(101.0, 3.0).has_value());
    EXPECT_EQ(lighterToneOrWhite(90.0, 7.0), 100.0);
    EXPECT_EQ(darkerToneOrBlack(10.0, 7.0), 0.0);
}

}  // namespace
}  // namespace quorvel::color
