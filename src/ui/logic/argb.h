#pragma once

#include <cstdint>

namespace quorvel {

// Operations on 0xAARRGGBB colours. Two ways to make a colour translucent, not to be confused:
// withAlpha() replaces the alpha, multiplyAlpha() scales the alpha the colour already has.

// `color` with its alpha replaced by `alpha` (0 to 1) of full.
[[nodiscard]] std::uint32_t withAlpha(std::uint32_t color, double alpha);

// `color` with its own alpha multiplied by `factor` (0 to 1).
[[nodiscard]] std::uint32_t multiplyAlpha(std::uint32_t color, double factor);

// `foreground`, translucent or not, painted over `background`, whose alpha is ignored: the result
// is opaque.
[[nodiscard]] std::uint32_t alphaBlend(std::uint32_t foreground, std::uint32_t background);

// `from` interpolated channel by channel (alpha too) towards `to`; t = 0 gives `from`.
[[nodiscard]] std::uint32_t lerpColor(std::uint32_t from, std::uint32_t to, double t);

// True when the colour's HSL lightness is below 0.6: content drawn on it should be light.
[[nodiscard]] bool isDarkColor(std::uint32_t color);

}  // namespace quorvel
