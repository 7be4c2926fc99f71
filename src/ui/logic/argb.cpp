/*
 * Packs and unpacks 8-bit channels for the colour operations. Results are rounded or truncated to
 * whole channel values, so repeated operations can drift slightly.
 */
#include "ui/logic/argb.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// Clamping first keeps the result within one byte, so the shift in withAlpha() loses no bits. An
// alpha of 0.5 gives 127.5, which rounds to 128.
std::uint32_t alphaByte(double alpha) {
    return static_cast<std::uint32_t>(std::lround(255.0 * std::clamp(alpha, 0.0, 1.0)));
}

}  // namespace

std::uint32_t withAlpha(std::uint32_t color, double alpha) {
    return (color & 0x00FFFFFFU) | (alphaByte(alpha) << 24);
}

std::uint32_t multiplyAlpha(std::uint32_t color, double factor) {
    // Alpha 0x80 with factor 0.5 gives 128 / 255 * 0.5, about 0.251, and so 0x40.
    return withAlpha(color, (color >> 24) / 255.0 * factor);
}

std::uint32_t alphaBlend(std::uint32_t foreground, std::uint32_t background) {
    const std::uint32_t alpha = foreground >> 24;
    const std::uint32_t inverse = 0xFF - alpha;
    std::uint32_t result = 0xFF000000U;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t front = (foreground >> shift) & 0xFFU;
        const std::uint32_t back = (background >> shift) & 0xFFU;
        // The two weights add up to 255, so a channel can't overflow into its neighbour. The
        // division truncates: alpha 31 with black over white gives 224 * 255 / 255 = 224.
        result |= ((alpha * front + inverse * back) / 0xFF) << shift;
    }
    return result;
}

std::uint32_t lerpColor(std::uint32_t from, std::uint32_t to, double t) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double a = (from >> shift) & 0xFFU;
        const double b = (to >> shift) & 0xFFU;
        // A t outside 0 to 1 extrapolates; the clamp stops such a channel from spilling into the
        // next one.
        const auto channel =
            static_cast<std::uint32_t>(std::clamp(std::round(a + (b - a) * t), 0.0, 255.0));
        result |= channel << shift;
    }
    return result;
}

bool isDarkColor(std::uint32_t color) {
    const std::uint32_t red = (color >> 16) & 0xFFU;
    const std::uint32_t green = (color >> 8) & 0xFFU;
    const std::uint32_t blue = color & 0xFFU;
    const std::uint32_t lightest = std::max({red, green, blue});
    const std::uint32_t darkest = std::min({red, green, blue});
    // HSL lightness is the mean of the extremes, hence 2 * 255 = 510. For 0xFFEAB308 it is (234 +
    // 8) / 510, about 0.47, so this yellow counts as dark.
    return (lightest + darkest) / 510.0 < 0.6;
}

}  // namespace quorvel
