#pragma once

#include <QPalette>
#include <QString>

#include "ui/logic/app_theme.h"

namespace quorvel {

// The theme as the application palette of Qt's standard widgets.
[[nodiscard]] QPalette qtPalette(const AppTheme& theme);

// The application style sheet for the theme. Buttons choose their look with the dynamic property
// "variant": "filled", "outlined" (also the look of a button without one), "text" or "icon";
// labels with "muted" set to true draw in the muted text colour.
[[nodiscard]] QString appStyleSheet(const AppTheme& theme);

}  // namespace quorvel
