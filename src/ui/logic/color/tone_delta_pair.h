#pragma once

#include "ui/logic/color/color_role.h"

namespace quorvel::color {

// How a pair is ordered: `nearer` puts role A nearer the background's tone; `lighter` makes role A
// the lighter one (so nearer in a light scheme), `darker` the darker one (nearer in a dark one).
enum class TonePolarity { nearer, lighter, darker };

// Two roles drawn on the same background whose tones must stay `delta` apart, such as a
// container and the accent drawn next to it.
struct ToneDeltaPair {
    ColorRole roleA;
    ColorRole roleB;
    double delta;
    TonePolarity polarity;
    // Move both out of the 50-59 band together rather than letting them straddle it.
    bool stayTogether;
};

}  // namespace quorvel::color
