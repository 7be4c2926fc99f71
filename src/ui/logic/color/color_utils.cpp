/*
 * Converts between sRGB, linear light, XYZ, L*a*b* and tone. Linear light and Y run from 0 to 100
 * throughout, and the scaling to 0 to 1 happens inside the functions. Tone depends on Y alone, so
 * colours with equal luminance share a tone.
 */
#include "ui/logic/color/color_utils.h"

#include <algorithm>
#include <cmath>

namespace quorvel::color {
namespace {

// The two branches of labF() meet here: kappa * epsilon is 8, and (8 + 16) / 116 equals the cube
// root of epsilon.
constexpr double labEpsilon = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

double labF(double t) {
    return t > labEpsilon ? std::pow(t, 1.0 / 3.0) : (labKappa * t + 16.0) / 116.0;
}

double labInverseF(double ft) {
    const double cubed = ft * ft * ft;
    // Tests the cube, not ft, so that the same epsilon selects the branch in both directions.
    return cubed > labEpsilon ? cubed : (116.0 * ft - 16.0) / labKappa;
}

}  // namespace

double linearized(double component) {
    const double normalized = component / 255.0;
    // The limit is 0.0031308 * 12.92, the encoded form of the one in delinearizedExact(), so both
    // directions change branch at the same colour.
    const double linear = normalized <= 0.040449936 ? normalized / 12.92
                                                    : std::pow((normalized + 0.055) / 1.055, 2.4);
    return linear * 100.0;
}

double delinearizedExact(double linear) {
    const double normalized = linear / 100.0;
    const double encoded = normalized <= 0.0031308
                               ? normalized * 12.92
                               : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return encoded * 255.0;
}

int delinearized(double linear) {
    // Colours outside the sRGB gamut give channels below 0 or above 255, which the clamp cuts to
    // the nearest limit.
    return static_cast<int>(std::clamp(std::round(delinearizedExact(linear)), 0.0, 255.0));
}

Argb argbFromLinearRgb(const Vec3& linear) {
    return argbFromRgb(delinearized(linear[0]), delinearized(linear[1]), delinearized(linear[2]));
}

Vec3 xyzFromArgb(Argb argb) {
    const Vec3 linear{linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))};
    return multiply(srgbToXyz, linear);
}

Vec3 labFromArgb(Argb argb) {
    const Vec3 xyz = xyzFromArgb(argb);
    const double fx = labF(xyz[0] / whitePointD65[0]);
    const double fy = labF(xyz[1] / whitePointD65[1]);
    const double fz = labF(xyz[2] / whitePointD65[2]);
    // For a grey the three f values nearly agree, which leaves a* and b* close to 0.
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double lstarFromArgb(Argb argb) {
    return lstarFromY(xyzFromArgb(argb)[1]);
}

double yFromLstar(double lstar) {
    return 100.0 * labInverseF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y) {
    return labF(y / 100.0) * 116.0 - 16.0;
}

Argb argbFromLstar(double lstar) {
    // Tone 50 gives Y of about 18.4, which encodes to 118.9 and so to 0xFF777777. Because of this
    // rounding, reading the tone back gives nearly, not exactly, 50.
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

}  // namespace quorvel::color
