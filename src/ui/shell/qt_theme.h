#pragma once

#include <QPalette>

#include "ui/logic/app_theme.h"

namespace quorvel {

// The theme as the application palette of Qt's standard widgets.
[[nodiscard]] QPalette qtPalette(const AppTheme& theme);

}  // namespace quorvel
