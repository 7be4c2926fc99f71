/*
 * Checks how a foreground tone is chosen for a background: which side it goes to and what happens
 * when the ratio is out of reach. The expected side is derived from lighterTone and darkerTone.
 */
#include "ui/logic/color/dynamic_color.h"

#include <gtest/gtest.h>

#include "ui/logic/color/contrast.h"

namespace quorvel::color {
namespace {

TEST(DynamicColor, ForegroundToneKeepsTheRatioOnTheSideTheBackgroundPrefers) {
    for (int background = 0; background <= 100; background += 5) {
        for (const double ratio : {3.0, 4.5, 7.0}) {
            SCOPED_TRACE(testing::Message() << background << " " << ratio);
            const double tone = DynamicColor::foregroundTone(background, ratio);
            const double reached = contrastRatioOfTones(tone, background);
            const bool lighterPossible = lighterTone(background, ratio).has_value();
            const bool darkerPossible = darkerTone(background, ratio).has_value();
            // At ratio 7 a background of 50 reaches only about 4.5 against white and 4.7 against
            // black, so neither side is possible.
            if (lighterPossible || darkerPossible) {
                EXPECT_GE(reached, ratio);
            } else {
                // Neither side reaches it: the best extreme.
                EXPECT_TRUE(tone == 0.0 || tone == 100.0);
            }
            // Only where both sides work does the preference show: at ratio 3, background 55 goes
            // lighter and 60 goes darker.
            if (lighterPossible && darkerPossible) {
                EXPECT_EQ(tone > background, background < 60);
            }
        }
    }
}

TEST(DynamicColor, TonesBelowSixtyPreferLightForegrounds) {
    EXPECT_TRUE(DynamicColor::tonePrefersLightForeground(0.0));
    // 59.49 counts as 59 and 59.5 as 60, so the limit applies to the rounded tone.
    EXPECT_TRUE(DynamicColor::tonePrefersLightForeground(59.49));
    EXPECT_FALSE(DynamicColor::tonePrefersLightForeground(59.5));
    EXPECT_FALSE(DynamicColor::tonePrefersLightForeground(100.0));
}

}  // namespace
}  // namespace quorvel::color
