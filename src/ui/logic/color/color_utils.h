#pragma once

#include <cstdint>

#include "ui/logic/color/math_utils.h"

namespace quorvel::color {

// A colour as 0xAARRGGBB.
using Argb = std::uint32_t;

constexpr int alphaOf(Argb argb) {
    return static_cast<int>((argb >> 24) & 0xFFU);
}
constexpr int redOf(Argb argb) {
    return static_cast<int>((argb >> 16) & 0xFFU);
}
constexpr int greenOf(Argb argb) {
    return static_cast<int>((argb >> 8) & 0xFFU);
}
constexpr int blueOf(Argb argb) {
    return static_cast<int>(argb & 0xFFU);
}

// An opaque colour; each channel is taken modulo 256.
constexpr Argb argbFromRgb(int red, int green, int blue) {
    return 0xFF000000U | ((static_cast<Argb>(red) & 0xFFU) << 16) |
           ((static_cast<Argb>(green) & 0xFFU) << 8) | (static_cast<Argb>(blue) & 0xFFU);
}

// The sRGB primaries and the D65 white point, with Y scaled to 100.
inline constexpr Matrix3 srgbToXyz{{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};
inline constexpr Vec3 whitePointD65{95.047, 100.0, 108.883};

// An sRGB channel in [0, 255] to linear light in [0, 100].
double linearized(double component);
// Linear light in [0, 100] to the nearest 8-bit sRGB channel, clamped.
int delinearized(double linear);
// Linear light in [0, 100] to an sRGB channel in [0, 255] without rounding or clamping.
double delinearizedExact(double linear);

// An opaque colour from linear RGB in [0, 100].
Argb argbFromLinearRgb(const Vec3& linear);
Vec3 xyzFromArgb(Argb argb);
// CIE L*a*b* under D65.
Vec3 labFromArgb(Argb argb);

// L* is the tone of the colour system: 0 is black, 100 is white.
double lstarFromArgb(Argb argb);
double yFromLstar(double lstar);
double lstarFromY(double y);
// The grey of that tone.
Argb argbFromLstar(double lstar);

}  // namespace quorvel::color
