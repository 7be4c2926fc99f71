#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <numbers>

#include "ui/logic/app_palette.h"
#include "ui/logic/app_text_style.h"
#include "ui/logic/argb.h"
#include "ui/logic/color/color_role.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_font.h"

class QPainter;
class QRect;
class QWidget;

namespace quorvel {

// What widgets paint with. Read colours when painting or restyling, never at construction:
// appPalette(*this).textMuted for the application's named colours, themeColor(*this, role) for the
// Material roles, textColor(*this, style) for a text style's colour. Fonts come by text style
// (textFont, app_font.h). Angles use std::numbers::pi. The 0xAARRGGBB operations (withAlpha,
// multiplyAlpha, alphaBlend, lerpColor, isDarkColor) are in ui/logic/argb.h.

// 0xAARRGGBB as a QColor.
[[nodiscard]] inline QColor qColor(std::uint32_t argb) {
    return QColor::fromRgba(argb);
}

// 0xAARRGGBB as a style sheet colour, "rgba(r, g, b, a)".
[[nodiscard]] QString cssColor(std::uint32_t argb);

// The Material colour role of the theme on screen.
[[nodiscard]] QColor themeColor(const QObject& object, color::ColorRole role);

// The colour a text style is drawn in, in the theme on screen.
[[nodiscard]] QColor textColor(const QObject& object, TextStyleRole style);

// `color` with its alpha replaced by `alpha` (0 to 1).
[[nodiscard]] QColor withAlpha(QColor color, double alpha);

// `color` with its own alpha multiplied by `factor` (0 to 1).
[[nodiscard]] QColor multiplyAlpha(QColor color, double factor);

// `font` with another letter spacing, in logical pixels.
[[nodiscard]] QFont withLetterSpacing(QFont font, double spacing);

// `font` at another size, in logical pixels, for the rare text between two styles of the scale.
[[nodiscard]] QFont withPixelSize(QFont font, double pixels);

// `base` at a size, weight and letter spacing between the styles of the scale, where a screen
// names its own (the rail's 9.5 px count, the dock's titles).
[[nodiscard]] QFont fontAt(QFont base, double pixels, int weight, double letterSpacing = 0);

// Escaped text as one rich-text paragraph with the given line height (1.45 = 145 %).
[[nodiscard]] QString paragraph(const QString& text, double lineHeight);

// Colours the text of a label (or of any widget that draws its text in the window-text colour)
// through its palette: cheap enough for every frame of a theme transition, unlike a style sheet.
void setTextColor(QWidget& widget, std::uint32_t argb);

// A box the way the standard controls draw theirs (AppStyle): `fill` antialiased inside the outline
// rounded by `radius`, then a border `border` pixels wide (0 for none) whose corners are quarter
// arcs, each drawn as two halves from the straight edges beside it.
void paintBox(QPainter& painter, const QRect& rect, int radius, const QColor& fill, int border,
              const QColor& borderColor);

}  // namespace quorvel
