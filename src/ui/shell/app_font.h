#pragma once

#include <QFont>
#include <QString>

#include "ui/logic/app_text_style.h"

namespace quorvel {

// "Noto Sans CJK SC" or "Noto Sans SC", whichever is installed, for Chinese and Latin text alike;
// the system's UI font when neither is.
[[nodiscard]] QString appFontFamily();

// The application font in `role`'s size, weight and letter spacing. Line height and colour are
// left to the widget that draws the text.
[[nodiscard]] QFont textFont(TextStyleRole role);

}  // namespace quorvel
