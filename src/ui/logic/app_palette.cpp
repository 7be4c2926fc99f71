/*
 * Supplies the fixed light and dark colours and blends two palettes field by field. Callers pass
 * in the primary colour, which fills both accent fields; nothing is computed from it here.
 */
#include "ui/logic/app_palette.h"

namespace quorvel {

// Cards in surface are pure white, and surfaceMuted is a step darker than surface.
AppPalette AppPalette::light(std::uint32_t schemePrimary) {
    return {
        .background = 0xFFF4F7FB,
        .backgroundAlt = 0xFFE9F0F9,
        .surface = 0xFFFFFFFF,
        .surfaceMuted = 0xFFF1F5FB,
        .border = 0xFFDCE5F0,
        .textPrimary = 0xFF0F1B2D,
        .textMuted = 0xFF64748B,
        .accentPrimary = schemePrimary,
        .accentSecondary = schemePrimary,
        .success = 0xFF16A34A,
        .warning = 0xFFD97706,
        .danger = 0xFFDC2626,
    };
}

// The steps run the other way from the light palette: surfaceMuted is lighter than surface, which
// is lighter than background. The success, warning and danger colours are brighter too, to stand
// out on dark.
AppPalette AppPalette::dark(std::uint32_t schemePrimary) {
    return {
        .background = 0xFF0A1220,
        .backgroundAlt = 0xFF0F1A2C,
        .surface = 0xFF131F33,
        .surfaceMuted = 0xFF19263B,
        .border = 0xFF273A55,
        .textPrimary = 0xFFE8EEF8,
        .textMuted = 0xFF94A3B8,
        .accentPrimary = schemePrimary,
        .accentSecondary = schemePrimary,
        .success = 0xFF4ADE80,
        .warning = 0xFFFBBF24,
        .danger = 0xFFF87171,
    };
}

// A new field has to be added here as well, or it comes out as 0, transparent black. Halfway from
// light to dark, the red channel of background goes from 244 and 10 to 127.
AppPalette AppPalette::lerp(const AppPalette& other, double t) const {
    return {
        .background = lerpColor(background, other.background, t),
        .backgroundAlt = lerpColor(backgroundAlt, other.backgroundAlt, t),
        .surface = lerpColor(surface, other.surface, t),
        .surfaceMuted = lerpColor(surfaceMuted, other.surfaceMuted, t),
        .border = lerpColor(border, other.border, t),
        .textPrimary = lerpColor(textPrimary, other.textPrimary, t),
        .textMuted = lerpColor(textMuted, other.textMuted, t),
        .accentPrimary = lerpColor(accentPrimary, other.accentPrimary, t),
        .accentSecondary = lerpColor(accentSecondary, other.accentSecondary, t),
        .success = lerpColor(success, other.success, t),
        .warning = lerpColor(warning, other.warning, t),
        .danger = lerpColor(danger, other.danger, t),
    };
}

}  // namespace quorvel
