/*
 * Checks how a theme is put together from the app palette, the accent blended over a surface, and
 * the fidelity scheme for roles without an override. Expected scheme colours are computed through
 * schemeColor instead of being stored, so these tests cover the wiring between scheme and theme,
 * not the colour maths. The last tests cover text colours and the blend between two themes.
 */
#include "ui/logic/app_theme.h"

#include <gtest/gtest.h>

#include "ui/logic/accent_option.h"
#include "ui/logic/color/hct.h"
#include "ui/logic/color/scheme_fidelity.h"

namespace quorvel {
namespace {

using color::ColorRole;

constexpr std::uint32_t orange = 0xFFD84315;

// Builds a new scheme from the raw accent, the same input the theme gets, so a role can be
// compared exactly.
std::uint32_t schemeColor(std::uint32_t accent, bool dark, ColorRole role) {
    return color::schemeFidelity(color::Hct::fromArgb(accent), dark).argb(role);
}

TEST(AppTheme, SurfacesOutlinesAndContainersComeFromThePalette) {
    const struct {
        Brightness brightness;
        // The accent at 12 % (light) or 24 % (dark) over the surface, worked out by hand.
        std::uint32_t container;
        // Alpha 0x8C is 140 of 255, about 55 %: the outline stays translucent, while the container
        // is already blended to an opaque colour.
        std::uint32_t outline;
    } cases[] = {
        {Brightness::light, 0xFFFAE8E2, 0x8C64748B},
        {Brightness::dark, 0xFF42272B, 0x8C94A3B8},
    };
    for (const auto& c : cases) {
        const bool dark = c.brightness == Brightness::dark;
        const AppTheme theme = AppTheme::build(orange, c.brightness);
        const AppPalette& palette = theme.palette();
        const std::uint32_t primary = schemeColor(orange, dark, ColorRole::primary);
        SCOPED_TRACE(dark ? "dark" : "light");

        EXPECT_EQ(theme.brightness(), c.brightness);
        EXPECT_EQ(palette, dark ? AppPalette::dark(primary) : AppPalette::light(primary));
        // The tint uses the raw accent, not the scheme primary. Red in the light case: 12 % is
        // alpha 31, and (31·0xD8 + 224·0xFF) / 255 = 250.3, truncated to 250, 0xFA.
        EXPECT_EQ(theme.color(ColorRole::primaryContainer), c.container);
        EXPECT_EQ(theme.color(ColorRole::secondaryContainer), c.container);
        EXPECT_EQ(theme.color(ColorRole::onPrimaryContainer), primary);
        EXPECT_EQ(theme.color(ColorRole::onSecondaryContainer), primary);
        EXPECT_EQ(theme.color(ColorRole::surface), palette.surface);
        EXPECT_EQ(theme.color(ColorRole::onSurface), palette.textPrimary);
        EXPECT_EQ(theme.color(ColorRole::surfaceContainerLowest), palette.background);
        // Three container levels share one palette colour; the highest level stays with the scheme
        // and is checked in the last loop.
        for (const ColorRole role : {ColorRole::surfaceContainerLow, ColorRole::surfaceContainer,
                                     ColorRole::surfaceContainerHigh}) {
            EXPECT_EQ(theme.color(role), palette.surfaceMuted);
        }
        EXPECT_EQ(theme.color(ColorRole::onSurfaceVariant), palette.textMuted);
        EXPECT_EQ(theme.color(ColorRole::outline), c.outline);
        EXPECT_EQ(theme.color(ColorRole::outlineVariant), palette.border);
        EXPECT_EQ(theme.color(ColorRole::error), palette.danger);
        // Roles without an override are the scheme's.
        for (const ColorRole role :
             {ColorRole::primary, ColorRole::onPrimary, ColorRole::inversePrimary,
              ColorRole::tertiary, ColorRole::surfaceContainerHighest}) {
            EXPECT_EQ(theme.color(role), schemeColor(orange, dark, role));
        }
    }
}

TEST(AppTheme, ThePaletteAccentsHoldTheSchemePrimaryNotTheRawAccent) {
    for (const AccentOption& option : accentOptions) {
        for (const bool dark : {false, true}) {
            const AppTheme theme =
                dark ? AppTheme::dark(option.color) : AppTheme::light(option.color);
            const std::uint32_t primary = schemeColor(option.color, dark, ColorRole::primary);
            EXPECT_EQ(theme.palette().accentPrimary, primary) << option.label;
            EXPECT_EQ(theme.palette().accentSecondary, primary) << option.label;
        }
    }
    // If the scheme primary happened to equal the accent, the loop above could not tell the two
    // apart. For orange they differ in both brightnesses.
    EXPECT_NE(AppTheme::light(orange).palette().accentPrimary, orange);
    EXPECT_NE(AppTheme::dark(orange).palette().accentPrimary, orange);
}

TEST(AppTheme, TextColoursFollowThePalette) {
    const AppTheme theme = AppTheme::dark(orange);
    EXPECT_EQ(theme.textColor(TextStyleRole::bodyMedium), theme.palette().textPrimary);
    EXPECT_EQ(theme.textColor(TextStyleRole::labelLarge), theme.palette().textPrimary);
    // The small styles take the muted colour, the medium body and large label the primary text
    // colour.
    EXPECT_EQ(theme.textColor(TextStyleRole::bodySmall), theme.palette().textMuted);
    EXPECT_EQ(theme.textColor(TextStyleRole::labelSmall), theme.palette().textMuted);
}

TEST(AppTheme, LerpMovesEveryColourAndSwitchesBrightnessHalfWay) {
    const AppTheme light = AppTheme::light(orange);
    const AppTheme dark = AppTheme::dark(orange);

    EXPECT_EQ(light.lerp(dark, 0.0), light);
    EXPECT_EQ(light.lerp(dark, 1.0), dark);
    // Brightness cannot be blended, so it flips in one step, and 0.5 itself already belongs to the
    // target theme.
    EXPECT_EQ(light.lerp(dark, 0.49).brightness(), Brightness::light);
    EXPECT_EQ(light.lerp(dark, 0.5).brightness(), Brightness::dark);

    const AppTheme half = light.lerp(dark, 0.5);
    EXPECT_EQ(half.palette(), light.palette().lerp(dark.palette(), 0.5));
    // The expected colour lies between the two finished containers; it is not the accent blended
    // anew over the half-way surface.
    EXPECT_EQ(half.color(ColorRole::primaryContainer),
              lerpColor(light.color(ColorRole::primaryContainer),
                        dark.color(ColorRole::primaryContainer), 0.5));
}

}  // namespace
}  // namespace quorvel
