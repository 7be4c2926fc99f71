#pragma once

#include <array>
#include <cstdint>

#include "ui/logic/app_palette.h"
#include "ui/logic/app_text_style.h"
#include "ui/logic/color/color_role.h"

namespace quorvel {

enum class Brightness { light, dark };

// The complete look for one brightness, generated from an accent colour: the Material colour
// roles (the accent's fidelity scheme, with the surfaces, outlines and containers taken from the
// application's own palette) and that palette. Colours are 0xAARRGGBB.
class AppTheme {
public:
    [[nodiscard]] static AppTheme build(std::uint32_t accent, Brightness brightness);
    [[nodiscard]] static AppTheme light(std::uint32_t accent) {
        return build(accent, Brightness::light);
    }
    [[nodiscard]] static AppTheme dark(std::uint32_t accent) {
        return build(accent, Brightness::dark);
    }

    [[nodiscard]] Brightness brightness() const noexcept { return brightness_; }
    [[nodiscard]] bool isDark() const noexcept { return brightness_ == Brightness::dark; }
    [[nodiscard]] const AppPalette& palette() const noexcept { return palette_; }
    [[nodiscard]] std::uint32_t color(color::ColorRole role) const;
    [[nodiscard]] std::uint32_t textColor(TextStyleRole style) const;

    // Every colour interpolated towards `other`; the brightness switches half-way.
    [[nodiscard]] AppTheme lerp(const AppTheme& other, double t) const;

    bool operator==(const AppTheme&) const = default;

private:
    AppTheme(Brightness brightness, const AppPalette& palette,
             const std::array<std::uint32_t, color::colorRoleCount>& roles)
        : brightness_(brightness), palette_(palette), roles_(roles) {}

    Brightness brightness_;
    AppPalette palette_;
    std::array<std::uint32_t, color::colorRoleCount> roles_;
};

}  // namespace quorvel
