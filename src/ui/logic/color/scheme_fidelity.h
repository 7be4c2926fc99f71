#pragma once

#include "ui/logic/color/dynamic_scheme.h"
#include "ui/logic/color/hct.h"

namespace quorvel::color {

// The fidelity scheme at standard contrast: the primary palette keeps the seed's hue and
// chroma, so the primary roles stay close to the seed even when it is vivid; the tertiary
// palette is the seed's temperature complement.
DynamicScheme schemeFidelity(const Hct& seed, bool isDark);

}  // namespace quorvel::color
