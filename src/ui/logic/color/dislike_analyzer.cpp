/*
 * Checks rounded hue, chroma and tone against fixed bounds; a colour meeting all three is solved
 * again at tone 70, others return unchanged.
 */
#include "ui/logic/color/dislike_analyzer.h"

#include <cmath>

namespace quorvel::color {

bool isDisliked(const Hct& hct) {
    const double hue = std::round(hct.hue());
    const bool yellowGreen = hue >= 90.0 && hue <= 111.0;
    const bool chromatic = std::round(hct.chroma()) > 16.0;
    const bool dark = std::round(hct.tone()) < 65.0;
    return yellowGreen && chromatic && dark;
}

Hct fixIfDisliked(const Hct& hct) {
    return isDisliked(hct) ? Hct::from(hct.hue(), hct.chroma(), 70.0) : hct;
}

}  // namespace quorvel::color
