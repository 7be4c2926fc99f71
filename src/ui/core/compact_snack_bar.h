#pragma once

#include <QString>
#include <chrono>

#include "ui/logic/app_palette.h"

class QWidget;

namespace quorvel {

// Shows a short message floating at the bottom of `window`'s top-level widget for `duration`,
// first removing the one shown, so that quick messages never pile up.
void showCompactSnackBar(QWidget& window, const AppPalette& palette, const QString& message,
                         std::chrono::milliseconds duration = std::chrono::seconds(2));

}  // namespace quorvel
