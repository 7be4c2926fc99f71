/*
 * Checks the rule that picks out dark, chromatic yellow-greens and lightens them, and that colours
 * outside it pass through unchanged.
 */
#include "ui/logic/color/dislike_analyzer.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel::color {
namespace {

TEST(DislikeAnalyzer, DarkChromaticYellowGreensAreLightenedToToneSeventy) {
    for (const double hue : {91.0, 100.0, 110.0}) {
        const Hct bile = Hct::from(hue, 40.0, 40.0);
        ASSERT_TRUE(isDisliked(bile)) << hue;
        const Hct fixed = fixIfDisliked(bile);
        EXPECT_NEAR(fixed.tone(), 70.0, 0.5);
        // Measured against the hue the solver reached, since 8-bit rounding moves it off the
        // requested one.
        EXPECT_NEAR(fixed.hue(), bile.hue(), 2.0);
        EXPECT_FALSE(isDisliked(fixed));
    }
}

TEST(DislikeAnalyzer, OtherColoursAreKeptAsTheyAre) {
    // Each case differs from the disliked 100/40/40 in one respect only: hue too low, hue too
    // high, too little chroma, or too light.
    const std::vector<Hct> cases{
        Hct::from(80.0, 40.0, 40.0),   // orange-yellow
        Hct::from(120.0, 40.0, 40.0),  // green
        Hct::from(100.0, 10.0, 40.0),  // greyish olive
        Hct::from(100.0, 40.0, 70.0),  // light yellow-green
    };
    for (const Hct& hct : cases) {
        EXPECT_FALSE(isDisliked(hct)) << hct.hue() << " " << hct.chroma() << " " << hct.tone();
        EXPECT_EQ(fixIfDisliked(hct).argb(), hct.argb());
    }
}

}  // namespace
}  // namespace quorvel::color
