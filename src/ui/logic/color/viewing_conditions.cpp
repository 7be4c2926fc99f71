/*
 * Derives the CAM16 parameters of a viewing environment, so that they need not be worked out again
 * for each colour. The white point is first taken into cone space, then the adaptation and
 * luminance factors are found, and the achromatic response of white comes last because it depends
 * on them. standard() runs this once and shares the result.
 */
#include "ui/logic/color/viewing_conditions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/logic/color/color_utils.h"

namespace quorvel::color {
namespace {

ViewingConditions makeViewingConditions(const Vec3& whitePoint, double adaptingLuminance,
                                        double backgroundLstar, double surround) {
    const Vec3 whiteRgb = multiply(xyzToCam16Rgb, whitePoint);
    // The standard surround of 2 gives f = 1.0, and from that c = 0.69, the top of the upper lerp.
    const double f = 0.8 + surround / 10.0;
    const double c =
        f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    const double d = std::clamp(
        f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
    Vec3 rgbD{};
    for (std::size_t i = 0; i < 3; ++i) {
        // At d = 0 the factor is 1, meaning no adaptation; at d = 1 it scales this response of the
        // white point to 100.
        rgbD[i] = d * (100.0 / whiteRgb[i]) + 1.0 - d;
    }
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4f = 1.0 - k4;
    const double fl = k4 * adaptingLuminance + 0.1 * k4f * k4f * std::cbrt(5.0 * adaptingLuminance);
    // The background must be lighter than black, because nbb divides by a power of n.
    const double n = yFromLstar(backgroundLstar) / whitePoint[1];
    const double z = 1.48 + std::sqrt(n);
    const double nbb = 0.725 / std::pow(n, 0.2);
    Vec3 whiteAdapted{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double factor = std::pow(fl * rgbD[i] * whiteRgb[i] / 100.0, 0.42);
        whiteAdapted[i] = 400.0 * factor / (factor + 27.13);
    }
    const double aw = (2.0 * whiteAdapted[0] + whiteAdapted[1] + 0.05 * whiteAdapted[2]) * nbb;
    return {.n = n, .aw = aw, .nbb = nbb, .c = c, .nc = f, .rgbD = rgbD, .fl = fl, .z = z};
}

}  // namespace

const ViewingConditions& ViewingConditions::standard() {
    // Initialised once, on the first call, even when threads race for it.
    static const ViewingConditions conditions = makeViewingConditions(
        whitePointD65, 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0, 50.0, 2.0);
    return conditions;
}

}  // namespace quorvel::color
