/*
 * Computes CAM16 hue, chroma and lightness from XYZ. The colour is turned into cone responses,
 * adapted to the standard viewing conditions, and then combined into opponent and achromatic
 * signals. XYZ must be scaled so that white has Y = 100, as xyzFromArgb() delivers it.
 */
#include "ui/logic/color/cam16.h"

#include <cmath>
#include <numbers>

#include "ui/logic/color/viewing_conditions.h"

namespace quorvel::color {

Cam16 Cam16::fromArgb(Argb argb) {
    return fromXyz(xyzFromArgb(argb));
}

Cam16 Cam16::fromXyz(const Vec3& xyz) {
    const ViewingConditions& vc = ViewingConditions::standard();
    const Vec3 cone = multiply(xyzToCam16Rgb, xyz);
    Vec3 adapted{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double discounted = vc.rgbD[i] * cone[i];
        // The power is taken of the magnitude and the sign restored afterwards, because a negative
        // base with a fractional exponent would give NaN.
        const double factor = std::pow(vc.fl * std::abs(discounted) / 100.0, 0.42);
        adapted[i] = signum(discounted) * 400.0 * factor / (factor + 27.13);
    }
    const auto [r, g, b] = adapted;
    // Equal responses cancel in both differences (11 - 12 + 1 and 1 + 1 - 2), so they give zero
    // chroma.
    const double redGreen = (11.0 * r - 12.0 * g + b) / 11.0;
    const double yellowBlue = (r + g - 2.0 * b) / 9.0;
    const double u = (20.0 * r + 20.0 * g + 21.0 * b) / 20.0;
    const double p2 = (40.0 * r + 20.0 * g + b) / 20.0;

    const double hue = sanitizeDegrees(std::atan2(yellowBlue, redGreen) * 180.0 / std::numbers::pi);
    const double achromatic = p2 * vc.nbb;
    const double j = 100.0 * std::pow(achromatic / vc.aw, vc.c * vc.z);
    // The model measures h' from unique red at 20.14°.
    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    // With the wrap above, a hue of 10 enters as 370, while 30 stays 30.
    const double eccentricity = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eccentricity * vc.nc * vc.nbb;
    // The added 0.305 keeps the divisor above zero for black, where u is 0.
    const double t = p1 * std::sqrt(redGreen * redGreen + yellowBlue * yellowBlue) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    // Chroma scales with the root of lightness, so j has to be known first.
    return {.hue = hue, .chroma = alpha * std::sqrt(j / 100.0), .j = j};
}

}  // namespace quorvel::color
