#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace quorvel {

// Small helpers for painting widgets: faded colours, and type sizes in logical pixels.

// The colour with its alpha multiplied by `opacity`.
[[nodiscard]] QColor faded(QColor color, double opacity);
// The colour at exactly `opacity`, whatever alpha it had: for "colour at N % opacity".
[[nodiscard]] QColor withOpacity(QColor color, double opacity);
[[nodiscard]] QFont fontAt(const QFont& base, double pixels, int weight, double letterSpacing = 0);
// Escaped text as one rich-text paragraph with the given line height (1.45 = 145 %).
[[nodiscard]] QString paragraph(const QString& text, double lineHeight);

}  // namespace quorvel
