/*
 * Checks palettes that hold one hue and chroma across all tones, and the key colour that
 * represents them. A palette is built either from hue and chroma or from an existing colour.
 */
#include "ui/logic/color/tonal_palette.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvel::color {
namespace {

TEST(TonalPalette, EveryToneHasThatToneAndThePalettesHue) {
    const TonalPalette palette = TonalPalette::fromHueAndChroma(270.0, 36.0);
    EXPECT_EQ(palette.tone(0.0), 0xFF000000U);
    EXPECT_EQ(palette.tone(100.0), 0xFFFFFFFFU);
    for (int tone = 5; tone <= 95; tone += 5) {
        const Hct hct = palette.hct(tone);
        EXPECT_NEAR(hct.tone(), tone, 0.5) << tone;
        // Towards black and white the gamut leaves little chroma, and the hue of a near-grey is
        // too unsteady to compare.
        if (hct.chroma() > 20.0) {
            EXPECT_NEAR(hct.hue(), 270.0, 2.0) << tone;
        }
    }
}

TEST(TonalPalette, KeyColourReachesTheChromaNearestMidTone) {
    const TonalPalette reachable = TonalPalette::fromHueAndChroma(270.0, 36.0);
    EXPECT_NEAR(reachable.keyColor().chroma(), 36.0, 1.0);
    EXPECT_NEAR(reachable.keyColor().tone(), 50.0, 1.0);

    // Yellow-greens peak at light tones; asking for more than the gamut has gives the peak.
    const TonalPalette unreachable = TonalPalette::fromHueAndChroma(120.0, 200.0);
    // Finds the peak by brute force over the 101 whole tones; the key colour has to match it
    // almost exactly.
    double peak = 0.0;
    for (int tone = 0; tone <= 100; ++tone) {
        peak = std::max(peak, Hct::from(120.0, 200.0, tone).chroma());
    }
    EXPECT_NEAR(unreachable.keyColor().chroma(), peak, 1e-9);
}

TEST(TonalPalette, PaletteOfAColourHoldsThatColourAtItsTone) {
    for (const Argb argb : {0xFFD84315U, 0xFF0D9488U, 0xFF7C3AEDU}) {
        const TonalPalette palette = TonalPalette::fromArgb(argb);
        EXPECT_EQ(palette.keyColor().argb(), argb);
        // The source colour survives exactly, without drifting on its way through hue, chroma and
        // tone.
        EXPECT_EQ(palette.tone(palette.keyColor().tone()), argb);
    }
}

}  // namespace
}  // namespace quorvel::color
