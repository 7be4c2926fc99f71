#pragma once

#include "ui/logic/color/color_role.h"
#include "ui/logic/color/color_utils.h"
#include "ui/logic/color/dynamic_color.h"
#include "ui/logic/color/hct.h"
#include "ui/logic/color/tonal_palette.h"

namespace quorvel::color {

// The palettes generated from a seed colour for one brightness; every colour role is computed
// from them on request.
struct DynamicScheme {
    Hct sourceColor;
    bool isDark;
    TonalPalette primaryPalette;
    TonalPalette secondaryPalette;
    TonalPalette tertiaryPalette;
    TonalPalette neutralPalette;
    TonalPalette neutralVariantPalette;
    TonalPalette errorPalette = TonalPalette::fromHueAndChroma(25.0, 84.0);

    const TonalPalette& palette(PaletteRole role) const;
    double tone(ColorRole role) const;
    Argb argb(ColorRole role) const;
};

}  // namespace quorvel::color
