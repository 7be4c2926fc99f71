#pragma once

#include "ui/logic/color/math_utils.h"

namespace quorvel::color {

// The CAM16 parameters that depend only on the viewing environment, precomputed.
struct ViewingConditions {
    double n;    // background luminance relative to the white point
    double aw;   // achromatic response of the white point
    double nbb;  // background induction factor, also the chromatic one (ncb)
    double c;    // surround exponential non-linearity
    double nc;   // chromatic induction factor of the surround
    Vec3 rgbD;   // degree of adaptation per cone response
    double fl;   // luminance level adaptation factor
    double z;    // base exponential non-linearity

    // The sRGB-like environment HCT is defined in: D65 white, an adapting luminance of 11.72
    // cd/m² (200/π times the luminance of L* 50), a mid-grey background (L* 50), average
    // surround, illuminant not discounted.
    static const ViewingConditions& standard();
};

// The CAM16 cone response space (Li, Li, Luo et al. 2017) from XYZ.
inline constexpr Matrix3 xyzToCam16Rgb{{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};

}  // namespace quorvel::color
