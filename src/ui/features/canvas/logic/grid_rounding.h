#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorvel {

// `value` rounded to the nearest whole number (halves away from zero) and kept within
// [low, max(low, high)]; NaN gives `low`.
[[nodiscard]] inline std::int64_t roundedWithin(double value, std::int64_t low, std::int64_t high) {
    const double clamped = std::clamp(std::round(value), static_cast<double>(low),
                                      static_cast<double>(std::max(low, high)));
    return std::isnan(clamped) ? low : static_cast<std::int64_t>(clamped);
}

}  // namespace quorvel
