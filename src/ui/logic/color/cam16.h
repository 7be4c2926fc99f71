#pragma once

#include "ui/logic/color/color_utils.h"
#include "ui/logic/color/math_utils.h"

namespace quorvel::color {

// A colour's appearance in the CAM16 model under the standard viewing conditions.
struct Cam16 {
    double hue;     // degrees in [0, 360)
    double chroma;  // C
    double j;       // lightness J

    static Cam16 fromArgb(Argb argb);
    static Cam16 fromXyz(const Vec3& xyz);
};

}  // namespace quorvel::color
