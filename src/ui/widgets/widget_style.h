#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace quorvel {

// Small helpers for widgets that take their colours from the palette and their type sizes in
// logical pixels.
[[nodiscard]] QString cssColor(std::uint32_t argb);
[[nodiscard]] QFont fontAt(const QFont& base, double pixels, int weight, double letterSpacing = 0);
// Escaped text as one rich-text paragraph with the given line height (1.45 = 145 %).
[[nodiscard]] QString paragraph(const QString& text, double lineHeight);

}  // namespace quorvel
