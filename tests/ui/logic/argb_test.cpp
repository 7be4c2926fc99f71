#include "ui/logic/argb.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quorvel {
namespace {

constexpr std::uint32_t opaqueOrange = 0xFFD84315;

TEST(AlphaBlend, PaintsTheForegroundOverAnOpaqueBackground) {
    EXPECT_EQ(alphaBlend(0xFF102030, 0xFFFFFFFF), 0xFF102030U);
    EXPECT_EQ(alphaBlend(0x00102030, 0xFFABCDEF), 0xFFABCDEFU);
    // (128·0xFF + 127·0) / 255, truncated.
    EXPECT_EQ(alphaBlend(0x80FFFFFF, 0xFF000000), 0xFF808080U);
    EXPECT_EQ(withAlpha(opaqueOrange, 0.12), 0x1FD84315U);
    EXPECT_EQ(withAlpha(opaqueOrange, 0.24), 0x3DD84315U);
}

// The two opacities differ only on a colour that is already translucent.
TEST(Opacity, WithAlphaReplacesTheAlphaAndMultiplyAlphaScalesIt) {
    struct Case {
        std::uint32_t color;
        double opacity;
        std::uint32_t replaced;
        std::uint32_t multiplied;
    };
    for (const Case& c : {
             Case{opaqueOrange, 0.5, 0x80D84315U, 0x80D84315U},
             Case{0x80D84315U, 0.5, 0x80D84315U, 0x40D84315U},
             Case{0x80D84315U, 1.0, 0xFFD84315U, 0x80D84315U},
             Case{opaqueOrange, 0.35, 0x59D84315U, 0x59D84315U},
             Case{opaqueOrange, 0.0, 0x00D84315U, 0x00D84315U},
             Case{opaqueOrange, 1.7, 0xFFD84315U, 0xFFD84315U},
         }) {
        EXPECT_EQ(withAlpha(c.color, c.opacity), c.replaced) << std::hex << c.color;
        EXPECT_EQ(multiplyAlpha(c.color, c.opacity), c.multiplied) << std::hex << c.color;
    }
}

TEST(IsDarkColor, LooksAtLightnessNotAtAnyOneChannel) {
    EXPECT_TRUE(isDarkColor(0xFF000000));
    EXPECT_TRUE(isDarkColor(opaqueOrange));
    // Pure blue is bright to the eye but has an HSL lightness of 0.5.
    EXPECT_TRUE(isDarkColor(0xFF0000FF));
    EXPECT_FALSE(isDarkColor(0xFFFFFFFF));
    EXPECT_FALSE(isDarkColor(0xFFF4F7FB));
    // 0x99 + 0x99 = 306 of 510 is exactly 0.6: not dark.
    EXPECT_FALSE(isDarkColor(0xFF999999));
    EXPECT_TRUE(isDarkColor(0xFF989898));
}

}  // namespace
}  // namespace quorvel
