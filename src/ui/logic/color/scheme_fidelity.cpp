/*
 * Builds a scheme from one seed: the seed's hue feeds each palette set here except the tertiary,
 * at full or reduced chroma, and the tertiary comes from the seed's complement after
 * fixIfDisliked().
 */
#include "ui/logic/color/scheme_fidelity.h"

#include <algorithm>

#include "ui/logic/color/dislike_analyzer.h"
#include "ui/logic/color/temperature_cache.h"

namespace quorvel::color {

DynamicScheme schemeFidelity(const Hct& seed, bool isDark) {
    const double hue = seed.hue();
    const double chroma = seed.chroma();
    const Hct tertiarySeed = fixIfDisliked(TemperatureCache(seed).complement());
    // The secondary palette takes the larger of two reductions: a chroma of 80 gives 48 (80 - 32),
    // while 40 gives 20 (half).
    return {
        .sourceColor = seed,
        .isDark = isDark,
        .primaryPalette = TonalPalette::fromHueAndChroma(hue, chroma),
        .secondaryPalette =
            TonalPalette::fromHueAndChroma(hue, std::max(chroma - 32.0, chroma * 0.5)),
        .tertiaryPalette = TonalPalette::fromArgb(tertiarySeed.argb()),
        .neutralPalette = TonalPalette::fromHueAndChroma(hue, chroma / 8.0),
        .neutralVariantPalette = TonalPalette::fromHueAndChroma(hue, chroma / 8.0 + 4.0),
    };
}

}  // namespace quorvel::color
