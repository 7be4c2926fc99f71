/*
 * Numbers the colour roles from 0 without gaps, so that a role can serve directly as an array
 * index. The count and the list of all roles are derived from the enum at compile time, which lets
 * code fill a table by looping over the list and read it back by casting the role.
 */
#pragma once

#include <array>
#include <cstddef>

namespace quorvel::color {

// The roles of a Material dynamic colour scheme, in the reference library's order.
enum class ColorRole {
    // Must stay at 0, since the list below starts counting there.
    primaryPaletteKeyColor,
    secondaryPaletteKeyColor,
    tertiaryPaletteKeyColor,
    neutralPaletteKeyColor,
    neutralVariantPaletteKeyColor,
    background,
    // In Material, an "on" role colours the text and icons drawn over the role it names.
    onBackground,
    surface,
    surfaceDim,
    surfaceBright,
    surfaceContainerLowest,
    surfaceContainerLow,
    surfaceContainer,
    surfaceContainerHigh,
    surfaceContainerHighest,
    onSurface,
    surfaceVariant,
    onSurfaceVariant,
    inverseSurface,
    inverseOnSurface,
    outline,
    outlineVariant,
    shadow,
    scrim,
    surfaceTint,
    primary,
    onPrimary,
    primaryContainer,
    onPrimaryContainer,
    inversePrimary,
    secondary,
    onSecondary,
    secondaryContainer,
    onSecondaryContainer,
    tertiary,
    onTertiary,
    tertiaryContainer,
    onTertiaryContainer,
    error,
    onError,
    errorContainer,
    onErrorContainer,
    // In Material, the fixed roles keep the same tone in light and dark schemes.
    primaryFixed,
    primaryFixedDim,
    onPrimaryFixed,
    onPrimaryFixedVariant,
    secondaryFixed,
    secondaryFixedDim,
    onSecondaryFixed,
    onSecondaryFixedVariant,
    tertiaryFixed,
    tertiaryFixedDim,
    onTertiaryFixed,
    onTertiaryFixedVariant,
};

// Tied to the last enumerator: a role appended after it would be left out of the count until this
// line names the new one.
inline constexpr std::size_t colorRoleCount =
    static_cast<std::size_t>(ColorRole::onTertiaryFixedVariant) + 1;

// Every role, in declaration order.
inline constexpr std::array<ColorRole, colorRoleCount> allColorRoles = [] {
    std::array<ColorRole, colorRoleCount> roles{};
    for (std::size_t i = 0; i < colorRoleCount; ++i) {
        // Valid because no enumerator has an explicit value; a gap would produce roles without a
        // name.
        roles[i] = static_cast<ColorRole>(i);
    }
    return roles;
}();

}  // namespace quorvel::color
