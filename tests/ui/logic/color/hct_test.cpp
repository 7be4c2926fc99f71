/*
 * Checks the colour model in two layers: Cam16 against stored reference values, then Hct, which
 * turns hue, chroma and tone into an sRGB colour and back. The solver tests read the solved colour
 * back, so their tolerances leave room for 8-bit channels and for chroma that sRGB cannot show.
 */
#include "ui/logic/color/hct.h"

#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/logic/color/cam16.h"

namespace quorvel::color {
namespace {

// Shortest way round the circle for two hues within 0 to 360: for 350 and 10, 180 - |340 - 180| =
// 20, where a plain difference would give 340.
double hueDistance(double a, double b) {
    return 180.0 - std::abs(std::abs(a - b) - 180.0);
}

// A colour with a channel at 0 or 255 lies on a face of the sRGB cube and cannot move further out
// along that channel.
bool isOnGamutBoundary(Argb argb) {
    const std::array channels{redOf(argb), greenOf(argb), blueOf(argb)};
    return std::ranges::any_of(channels, [](int c) { return c == 0 || c == 255; });
}

TEST(Cam16, MatchesTheReferenceModelForPrimariesAndGreys) {
    struct Case {
        Argb argb;
        double hue;
        double chroma;
        double j;
    };
    // Values of the reference implementation under the same viewing conditions.
    const std::vector<Case> cases{
        {0xFFFF0000, 27.408225137158738, 113.35788739379785, 46.44518545516606},
        {0xFF00FF00, 142.13989350764564, 108.41006052028888, 79.3315766319797},
        {0xFF0000FF, 282.78817956187277, 87.23069368032539, 25.46562935643031},
        {0xFFFFFFFF, 209.49195947383808, 2.8690352036774005, 100.00000009898524},
        {0xFF808080, 209.4938255695562, 1.8960216149953222, 43.47252810313672},
        {0xFF000000, 0.0, 0.0, 0.0},
    };
    // Greys are not free of chroma in this model: white has about 2.87 at hue 209.5, and only
    // black gives zeros.
    for (const Case& c : cases) {
        const Cam16 cam = Cam16::fromArgb(c.argb);
        SCOPED_TRACE(c.argb);
        EXPECT_NEAR(cam.hue, c.hue, 1e-9);
        EXPECT_NEAR(cam.chroma, c.chroma, 1e-9);
        EXPECT_NEAR(cam.j, c.j, 1e-9);
    }
}

TEST(Hct, EverySrgbColourOnAGridSurvivesTheRoundTrip) {
    // Steps of 17 hit both 0 and 255, giving 16 values per channel and 4096 colours, each of which
    // has to come back bit for bit.
    for (int r = 0; r < 256; r += 17) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 17) {
                const Argb argb = argbFromRgb(r, g, b);
                const Hct hct = Hct::fromArgb(argb);
                ASSERT_EQ(Hct::from(hct.hue(), hct.chroma(), hct.tone()).argb(), argb)
                    << r << "," << g << "," << b;
            }
        }
    }
}

TEST(Hct, SolverKeepsToneAndHueAndClipsChromaToTheGamutEdge) {
    for (int hue = 0; hue < 360; hue += 15) {
        for (int chroma = 10; chroma <= 150; chroma += 20) {
            for (int tone = 5; tone <= 95; tone += 10) {
                const Hct solved = Hct::from(hue, chroma, tone);
                SCOPED_TRACE(testing::Message() << hue << " " << chroma << " " << tone);
                EXPECT_NEAR(solved.tone(), tone, 0.5);
                // Near grey, one step in a single channel can swing the hue widely, so hue is
                // compared only above chroma 20.
                if (solved.chroma() > 20.0) {
                    EXPECT_LT(hueDistance(solved.hue(), hue), 2.0);
                }
                // Rounding to whole channels may push the chroma slightly above the request, hence
                // the margin of 3.
                EXPECT_LT(solved.chroma(), chroma + 3.0);
                // A colour that falls short of the chroma asked for is the most chromatic one:
                // it lies on a face of the sRGB cube.
                if (solved.chroma() < chroma - 1.0) {
                    EXPECT_TRUE(isOnGamutBoundary(solved.argb()));
                }
            }
        }
    }
}

TEST(Hct, AchromaticAndExtremeRequestsGiveGreys) {
    EXPECT_EQ(Hct::from(120.0, 80.0, 0.0).argb(), 0xFF000000U);
    EXPECT_EQ(Hct::from(120.0, 80.0, 100.0).argb(), 0xFFFFFFFFU);
    // Tones beyond the ends behave like 0 and 100, and the requested hue and chroma no longer
    // matter there.
    EXPECT_EQ(Hct::from(120.0, 80.0, -5.0).argb(), 0xFF000000U);
    EXPECT_EQ(Hct::from(120.0, 80.0, 130.0).argb(), 0xFFFFFFFFU);
    const Argb grey = Hct::from(300.0, 0.0, 50.0).argb();
    EXPECT_EQ(redOf(grey), greenOf(grey));
    EXPECT_EQ(greenOf(grey), blueOf(grey));
    EXPECT_NEAR(Hct::fromArgb(grey).tone(), 50.0, 0.5);
}

TEST(Hct, HueWrapsAroundTheCircle) {
    const Argb reference = Hct::from(330.0, 40.0, 60.0).argb();
    // -30 + 360 and 690 - 360 are both 330.
    EXPECT_EQ(Hct::from(-30.0, 40.0, 60.0).argb(), reference);
    EXPECT_EQ(Hct::from(690.0, 40.0, 60.0).argb(), reference);
}

}  // namespace
}  // namespace quorvel::color
