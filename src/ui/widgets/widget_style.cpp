/*
 * Derives colours, fonts and rich text for painting; each function works on a copy, so the
 * caller's value stays as it was.
 */
#include "ui/widgets/widget_style.h"

#include <cmath>

namespace quorvel {

QColor faded(QColor color, double opacity) {
    // Alpha 0.5 faded by 0.6 becomes 0.3, where withOpacity() would give 0.6.
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QFont fontAt(const QFont& base, double pixels, int weight, double letterSpacing) {
    QFont font = base;
    // Pixel sizes are whole numbers, so 12.6 becomes 13.
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    if (letterSpacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    return font;
}

QString paragraph(const QString& text, double lineHeight) {
    // The text is filled in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("<p style=\"margin:0; line-height:%1%;\">%2</p>")
        .arg(static_cast<int>(std::lround(lineHeight * 100)))
        .arg(text.toHtmlEscaped());
}

}  // namespace quorvel
