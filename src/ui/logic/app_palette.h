#pragma once

#include <cstdint>

#include "ui/logic/argb.h"

namespace quorvel {

// The application's own twelve named colours (0xAARRGGBB), light or dark. The two accent fields
// hold the primary colour of the scheme generated from the accent, not the raw accent.
struct AppPalette {
    std::uint32_t background;
    std::uint32_t backgroundAlt;
    std::uint32_t surface;
    std::uint32_t surfaceMuted;
    std::uint32_t border;
    std::uint32_t textPrimary;
    std::uint32_t textMuted;
    std::uint32_t accentPrimary;
    std::uint32_t accentSecondary;
    std::uint32_t success;
    std::uint32_t warning;
    std::uint32_t danger;

    [[nodiscard]] static AppPalette light(std::uint32_t schemePrimary);
    [[nodiscard]] static AppPalette dark(std::uint32_t schemePrimary);

    // Each colour interpolated channel by channel towards `other`; t = 0 gives this palette.
    [[nodiscard]] AppPalette lerp(const AppPalette& other, double t) const;

    bool operator==(const AppPalette&) const = default;
};

}  // namespace quorvel
