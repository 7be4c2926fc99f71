#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <cstdint>

#include "ui/logic/app_theme.h"

namespace quorvel {

// 0xAARRGGBB as a QColor.
[[nodiscard]] inline QColor qColor(std::uint32_t argb) {
    return QColor::fromRgba(argb);
}

// 0xAARRGGBB as a style sheet colour, "rgba(r, g, b, a)".
[[nodiscard]] QString cssColor(std::uint32_t argb);

// The theme as the application palette of Qt's standard widgets.
[[nodiscard]] QPalette qtPalette(const AppTheme& theme);

// The application style sheet for the theme. Buttons choose their look with the dynamic property
// "variant": "filled", "outlined" (also the look of a button without one), "text" or "icon";
// labels with "muted" set to true draw in the muted text colour.
[[nodiscard]] QString appStyleSheet(const AppTheme& theme);

}  // namespace quorvel
