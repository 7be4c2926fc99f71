#pragma once

#include "ui/logic/color/color_utils.h"

namespace quorvel::color {

// The sRGB colour with this hue (degrees) and tone (L*) whose CAM16 chroma is as close as
// possible to `chroma`: the requested colour when it is in gamut, otherwise the most chromatic
// one of that hue and tone.
Argb solveHct(double hue, double chroma, double tone);

}  // namespace quorvel::color
