/*
 * Draws a sensor badge, either as a widget of its own or straight into another widget's painter.
 * The widget only stores the kind, size and colour; painting hands them to the static paint(),
 * which lays down the tinted square and then puts a drawn letter or an icon on top. The setters
 * ask for a repaint only when the value differs.
 */
#include "ui/widgets/meter_glyph.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/logic/sensor_icon.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/widgets/meter_glyph_painter.h"

namespace quorvel {

MeterGlyph::MeterGlyph(ChannelKind kind, double size, QColor color, QWidget* parent)
    : QWidget(parent), kind_(kind), size_(size), color_(color) {
    // Rounded up so that a fractional badge still fits: a size of 20.5 gives a 21-pixel widget,
    // while paintEvent() goes on drawing a 20.5-pixel square.
    const int edge = static_cast<int>(std::ceil(size));
    setFixedSize(edge, edge);
}

void MeterGlyph::setKind(ChannelKind kind) {
    if (kind != kind_) {
        kind_ = kind;
        update();
    }
}

void MeterGlyph::setColor(QColor color) {
    if (color != color_) {
        color_ = color;
        update();
    }
}

QSize MeterGlyph::sizeHint() const {
    const int edge = static_cast<int>(std::ceil(size_));
    return {edge, edge};
}

void MeterGlyph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(0, 0, size_, size_), kind_, color_);
}

QRectF MeterGlyph::letterArea(const QRectF& rect) {
    const double size = std::min(rect.width(), rect.height());
    // A 24-pixel square leaves 22 pixels for the letter. The clamp keeps a rect narrower than 2
    // pixels from giving a negative size.
    return {rect.left() + 1, rect.top() + 1, std::max(0.0, size - 2), std::max(0.0, size - 2)};
}

void MeterGlyph::paint(QPainter& painter, const QRectF& rect, ChannelKind kind, QColor color) {
    const double size = std::min(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked half a pixel inside so that it is not clipped at the edges.
    const QRectF box = QRectF(rect.topLeft(), QSizeF(size, size)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(multiplyAlpha(color, 0.14), 1));
    painter.setBrush(multiplyAlpha(color, 0.11));
    painter.drawRoundedRect(box, 0.3 * size, 0.3 * size);
    painter.restore();

    if (kind == ChannelKind::voltage || kind == ChannelKind::current) {
        // The letter is laid out inside the 1-pixel outline.
        const QRectF inside = letterArea(rect);
        painter.save();
        painter.translate(inside.topLeft());
        MeterGlyphPainter(kind == ChannelKind::voltage, color).paint(painter, inside.size());
        painter.restore();
        return;
    }
    // With a size of 50 the icon is 26 wide and starts 12 in from the left and top, centred on 25.
    const double iconSize = 0.52 * size;
    const QPointF centre = QRectF(rect.topLeft(), QSizeF(size, size)).center();
    IconPainter::paint(
        painter, QRectF(centre.x() - iconSize / 2, centre.y() - iconSize / 2, iconSize, iconSize),
        qs(sensorIcon(kind)), color);
}

}  // namespace quorvel
