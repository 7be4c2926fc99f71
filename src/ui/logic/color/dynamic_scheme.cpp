/*
 * Forwards each role query to the role's table entry and passes itself along, so that entry can
 * ask for its background's tone. Results are not cached: a call resolves the whole chain again.
 */
#include "ui/logic/color/dynamic_scheme.h"

#include "ui/logic/color/material_dynamic_colors.h"

namespace quorvel::color {

const TonalPalette& DynamicScheme::palette(PaletteRole role) const {
    switch (role) {
        case PaletteRole::primary:
            return primaryPalette;
        case PaletteRole::secondary:
            return secondaryPalette;
        case PaletteRole::tertiary:
            return tertiaryPalette;
        case PaletteRole::neutral:
            return neutralPalette;
        case PaletteRole::neutralVariant:
            return neutralVariantPalette;
        // Leaves the switch for the shared return below, so every path returns a palette.
        case PaletteRole::error:
            break;
    }
    return errorPalette;
}

double DynamicScheme::tone(ColorRole role) const {
    return dynamicColor(role).resolveTone(*this);
}

Argb DynamicScheme::argb(ColorRole role) const {
    return dynamicColor(role).argb(*this);
}

}  // namespace quorvel::color
