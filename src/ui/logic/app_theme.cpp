/*
 * Generates a theme from one accent colour. The fidelity scheme fills all the roles first, its
 * primary then goes into the application's palette, and selected roles are overwritten from that
 * palette. The finished theme is a plain value that can be compared, queried by role or text
 * style, and blended with another.
 */
#include "ui/logic/app_theme.h"

#include <cstddef>

#include "ui/logic/color/hct.h"
#include "ui/logic/color/scheme_fidelity.h"

namespace quorvel {

namespace {

using color::ColorRole;

std::size_t indexOf(ColorRole role) {
    return static_cast<std::size_t>(role);
}

}  // namespace

AppTheme AppTheme::build(std::uint32_t accent, Brightness brightness) {
    const bool dark = brightness == Brightness::dark;
    const color::DynamicScheme scheme = color::schemeFidelity(color::Hct::fromArgb(accent), dark);
    std::array<std::uint32_t, color::colorRoleCount> roles{};
    // Fills the whole array before the overrides below, so a role that isn't overridden, such as
    // primary or tertiary, keeps the scheme's colour.
    for (const ColorRole role : color::allColorRoles) {
        roles[indexOf(role)] = scheme.argb(role);
    }
    // The palette needs the scheme's primary, so it can't be chosen before the scheme has been
    // evaluated.
    const std::uint32_t primary = roles[indexOf(ColorRole::primary)];
    const AppPalette palette = dark ? AppPalette::dark(primary) : AppPalette::light(primary);
    // The raw accent, faint over the surface: containers stay calm whatever the accent.
    const std::uint32_t container =
        alphaBlend(withAlpha(accent, dark ? 0.24 : 0.12), palette.surface);

    // Later calls win over the scheme's values. Outline stays translucent: the light textMuted
    // 0xFF64748B at 0.55 becomes 0x8C64748B, so it takes on some of whatever lies beneath it.
    const auto set = [&roles](ColorRole role, std::uint32_t value) {
        roles[indexOf(role)] = value;
    };
    set(ColorRole::primaryContainer, container);
    set(ColorRole::secondaryContainer, container);
    set(ColorRole::onPrimaryContainer, primary);
    set(ColorRole::onSecondaryContainer, primary);
    set(ColorRole::surface, palette.surface);
    set(ColorRole::onSurface, palette.textPrimary);
    set(ColorRole::surfaceContainerLowest, palette.background);
    set(ColorRole::surfaceContainerLow, palette.surfaceMuted);
    set(ColorRole::surfaceContainer, palette.surfaceMuted);
    set(ColorRole::surfaceContainerHigh, palette.surfaceMuted);
    set(ColorRole::onSurfaceVariant, palette.textMuted);
    set(ColorRole::outline, withAlpha(palette.textMuted, 0.55));
    set(ColorRole::outlineVariant, palette.border);
    set(ColorRole::error, palette.danger);
    return {brightness, palette, roles};
}

// The checked at() throws std::out_of_range for a value outside the enum's range instead of
// reading past the array.
std::uint32_t AppTheme::color(ColorRole role) const {
    return roles_.at(indexOf(role));
}

std::uint32_t AppTheme::textColor(TextStyleRole style) const {
    return appTextStyle(style).color == TextColorRole::textMuted ? palette_.textMuted
                                                                 : palette_.textPrimary;
}

AppTheme AppTheme::lerp(const AppTheme& other, double t) const {
    std::array<std::uint32_t, color::colorRoleCount> roles{};
    for (std::size_t i = 0; i < roles.size(); ++i) {
        roles[i] = lerpColor(roles_[i], other.roles_[i], t);
    }
    // Brightness can't be blended, so it jumps: at exactly t = 0.5 the other theme's value is
    // already used.
    return {t < 0.5 ? brightness_ : other.brightness_, palette_.lerp(other.palette_, t), roles};
}

}  // namespace quorvel
