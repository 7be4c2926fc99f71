/*
 * Recomputes a label's text and colour together in refresh(), which the constructor, both setters
 * and the appearance watch all call. Painting then splits by line mode: wrapped text is left to
 * QLabel, while a one-line label draws its own shortened text in a colour looked up at paint time.
 */
#include "ui/controls/live_label.h"

#include <QPainter>

#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_font.h"
#include "ui/shell/app_models.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"

namespace quorvel {

LiveLabel::LiveLabel(Text text, TextStyleRole style, ColorField color, QWidget* parent, Lines lines)
    : QLabel(parent), text_(std::move(text)), color_(color), lines_(lines) {
    setFont(textFont(style));
    // Plain text shows markup characters as typed, so a text holding "<b>" is not read as
    // formatting.
    setTextFormat(Qt::PlainText);
    setWordWrap(lines == Lines::wrap);
    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

void LiveLabel::setTextSource(Text text) {
    text_ = std::move(text);
    refresh();
}

void LiveLabel::setColorField(ColorField color) {
    color_ = color;
    refresh();
}

void LiveLabel::refresh() {
    const QString shown = text_(activeLocalizations(*this));
    if (shown != text()) {
        setText(shown);
    }
    // Wrapped text is drawn by QLabel in the palette's colour: the theme a transition heads for.
    setTextColor(*this, readModel<ActiveTheme>(*this).target().palette().*color_);
}

QSize LiveLabel::minimumSizeHint() const {
    // With no minimum width a layout can squeeze the label below its text's width, and
    // paintEvent() then ends it in an ellipsis.
    if (lines_ == Lines::one) {
        return {0, QLabel::minimumSizeHint().height()};
    }
    return QLabel::minimumSizeHint();
}

void LiveLabel::paintEvent(QPaintEvent* event) {
    if (lines_ == Lines::wrap) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(qColor(appPalette(*this).*color_));
    const QRect area = contentsRect();
    painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

LiveLabel::Text fixedText(QString text) {
    return [text = std::move(text)](const AppTexts&) { return text; };
}

}  // namespace quorvel
