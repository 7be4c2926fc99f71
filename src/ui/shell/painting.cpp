/*
 * Small helpers that turn theme colours and text styles into Qt colours, fonts and rich text.
 * Those taking an object read the ActiveTheme published above it, so during a transition they
 * return the blended colour of the current frame. The others depend only on their arguments, and
 * setTextColor() alone changes a widget.
 */
#include "ui/shell/painting.h"

#include <QPalette>
#include <QWidget>
#include <cmath>

#include "ui/shell/app_models.h"

namespace quorvel {

// The alpha is written from 0 to 255, as Qt style sheets accept it: 0x80FF0000 becomes "rgba(255,
// 0, 0, 128)".
QString cssColor(std::uint32_t argb) {
    const QColor color = qColor(argb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QColor themeColor(const QObject& object, color::ColorRole role) {
    return qColor(readModel<ActiveTheme>(object).theme().color(role));
}

QColor textColor(const QObject& object, TextStyleRole style) {
    return qColor(readModel<ActiveTheme>(object).theme().textColor(style));
}

QColor withAlpha(QColor color, double alpha) {
    // The inner call takes an integer colour and so picks the overload from argb.h, not this
    // function again.
    return qColor(withAlpha(color.rgba(), alpha));
}

// A colour at alpha 0.5 with factor 0.5 ends at 0.25.
QColor multiplyAlpha(QColor color, double factor) {
    color.setAlphaF(static_cast<float>(color.alphaF() * factor));
    return color;
}

QFont withLetterSpacing(QFont font, double spacing) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

QFont withPixelSize(QFont font, double pixels) {
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    return font;
}

QFont fontAt(QFont base, double pixels, int weight, double letterSpacing) {
    base.setWeight(static_cast<QFont::Weight>(weight));
    return withLetterSpacing(withPixelSize(std::move(base), pixels), letterSpacing);
}

// The text is inserted last, so a "%1" inside it stays as written.
QString paragraph(const QString& text, double lineHeight) {
    return QStringLiteral("<p style=\"margin:0; line-height:%1%;\">%2</p>")
        .arg(static_cast<int>(std::lround(lineHeight * 100)))
        .arg(text.toHtmlEscaped());
}

void setTextColor(QWidget& widget, std::uint32_t argb) {
    const QColor color = qColor(argb);
    // Setting a palette makes the widget handle a palette change, so an unchanged colour returns
    // early.
    if (widget.palette().color(QPalette::WindowText) == color) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

}  // namespace quorvel
