/*
 * Draws one short text centred in the widget, in the theme's muted colour. Measuring and painting
 * each build a TabularText from textFont(), so the size given to the layout matches what is drawn.
 */
#include "ui/features/rail/sensor_count_label.h"

#include <QPainter>
#include <cmath>

#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"
#include "ui/shell/watch.h"
#include "ui/widgets/tabular_text.h"

namespace quorvel {

SensorCountLabel::SensorCountLabel(QWidget* parent) : QWidget(parent) {
    watchAppearance(*this);
}

void SensorCountLabel::setText(const QString& text) {
    // An unchanged text costs neither a new layout pass nor a repaint.
    if (text != text_) {
        text_ = text;
        setAccessibleName(text);
        updateGeometry();
        update();
    }
}

QFont SensorCountLabel::textFont() const {
    return fontAt(font(), fontPixels, 500, 0.5);
}

QSize SensorCountLabel::sizeHint() const {
    const TabularText text(textFont(), text_);
    // Rounded up, since a whole-pixel size below the fractional one would cut the text.
    return {static_cast<int>(std::ceil(text.width())), static_cast<int>(std::ceil(text.height()))};
}

void SensorCountLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor::fromRgba(appPalette(*this).textMuted));
    const TabularText text(textFont(), text_);
    text.draw(painter, QPointF((width() - text.width()) / 2, (height() - text.height()) / 2));
}

}  // namespace quorvel
