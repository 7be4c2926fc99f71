/*
 * Pins the light and dark palettes to exact ARGB values and checks how lerp blends two of them.
 * The caller passes in the scheme primary, which fills both accent fields; the other colours are
 * fixed for each brightness.
 */
#include "ui/logic/app_palette.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

constexpr std::uint32_t primaryColor = 0xFF123456;

TEST(AppPalette, LightAndDarkHoldTheirColoursAndTheSchemePrimary) {
    const AppPalette light = AppPalette::light(primaryColor);
    EXPECT_EQ(light, (AppPalette{0xFFF4F7FB, 0xFFE9F0F9, 0xFFFFFFFF, 0xFFF1F5FB, 0xFFDCE5F0,
                                 0xFF0F1B2D, 0xFF64748B, primaryColor, primaryColor, 0xFF16A34A,
                                 0xFFD97706, 0xFFDC2626}));
    const AppPalette dark = AppPalette::dark(primaryColor);
    EXPECT_EQ(dark, (AppPalette{0xFF0A1220, 0xFF0F1A2C, 0xFF131F33, 0xFF19263B, 0xFF273A55,
                                0xFFE8EEF8, 0xFF94A3B8, primaryColor, primaryColor, 0xFF4ADE80,
                                0xFFFBBF24, 0xFFF87171}));
}

TEST(AppPalette, LerpGoesChannelByChannelFromOneToTheOther) {
    const AppPalette light = AppPalette::light(0xFF000000);
    // Alpha 0 here against 0xFF in the light palette makes the alpha blend visible: the accent's
    // channels all meet at 127.5, which rounds to 128, 0x80.
    const AppPalette dark = AppPalette::dark(0x00FFFFFF);

    EXPECT_EQ(light.lerp(dark, 0.0), light);
    EXPECT_EQ(light.lerp(dark, 1.0), dark);

    const AppPalette half = light.lerp(dark, 0.5);
    // F4→0A, F7→12, FB→20, each rounded half away from zero.
    EXPECT_EQ(half.background, 0xFF7F858EU);
    EXPECT_EQ(half.surface, 0xFF898F99U);
    // Alpha interpolates too.
    EXPECT_EQ(half.accentPrimary, 0x80808080U);
    // Half way, both directions have to land on the same colour.
    EXPECT_EQ(half.danger, dark.lerp(light, 0.5).danger);
}

TEST(AppPalette, LerpOutsideTheRangeStaysWithinChannelLimits) {
    const AppPalette light = AppPalette::light(0xFF000000);
    const AppPalette dark = AppPalette::dark(0xFFFFFFFF);
    // Red would run to 0 + 2·255 = 510, and at -1 to -255; both are clamped to the channel's
    // range.
    EXPECT_EQ(light.lerp(dark, 2.0).accentPrimary, 0xFFFFFFFFU);
    EXPECT_EQ(light.lerp(dark, -1.0).accentPrimary, 0xFF000000U);
}

}  // namespace
}  // namespace quorvel
