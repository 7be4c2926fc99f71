/*
 * Turns 0xAARRGGBB theme values into Qt colours and style sheet text, derives fonts from a given
 * one, and draws rounded boxes. The colour and font helpers change a copy and return it, so they
 * can be nested as fontAt() does. setTextColor() and paintBox() act on the widget or painter
 * passed in.
 */
#include "ui/shell/painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/shell/app_models.h"

namespace quorvel {

// Alpha is written from 0 to 255 rather than as a fraction: 0x80FF0000 gives "rgba(255, 0, 0,
// 128)".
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
    // rgba() yields an integer, which selects the 0xAARRGGBB overload instead of calling this
    // function again.
    return qColor(withAlpha(color.rgba(), alpha));
}

QColor multiplyAlpha(QColor color, double factor) {
    color.setAlphaF(static_cast<float>(color.alphaF() * factor));
    return color;
}

QFont withLetterSpacing(QFont font, double spacing) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

QFont withPixelSize(QFont font, double pixels) {
    // QFont takes whole pixels here, so 9.5 becomes 10.
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    return font;
}

QFont fontAt(QFont base, double pixels, int weight, double letterSpacing) {
    base.setWeight(static_cast<QFont::Weight>(weight));
    return withLetterSpacing(withPixelSize(std::move(base), pixels), letterSpacing);
}

QString paragraph(const QString& text, double lineHeight) {
    // Rounding keeps 1.15 at 115 %, although the floating-point product falls just below it. The
    // text is inserted last, so a "%1" in it stays as written.
    return QStringLiteral("<p style=\"margin:0; line-height:%1%;\">%2</p>")
        .arg(static_cast<int>(std::lround(lineHeight * 100)))
        .arg(text.toHtmlEscaped());
}

void setTextColor(QWidget& widget, std::uint32_t argb) {
    const QColor color = qColor(argb);
    // An unchanged colour returns before setPalette(), which would send change events and repaint.
    if (widget.palette().color(QPalette::WindowText) == color) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

void paintBox(QPainter& painter, const QRect& rect, int radius, const QColor& fill, int border,
              const QColor& borderColor) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Limits the radius to half the shorter side: a 40 by 20 box asked for 99 gets 10, a pill.
    const int r = std::min({radius, rect.width() / 2, rect.height() / 2});
    if (fill.alpha() > 0) {
        const double half = border / 2.0;
        if (r > 0) {
            QPainterPath path;
            // The fill ends under the middle of the border: with radius 8 and border 2 it is inset
            // by 1 and rounded by 7, the curve the arcs follow.
            path.addRoundedRect(QRectF(rect).adjusted(half, half, -half, -half), r - half,
                                r - half);
            painter.fillPath(path, fill);
        } else {
            painter.fillRect(rect, fill);
        }
    }
    if (border > 0 && borderColor.alpha() > 0) {
        const QRectF box(rect);
        const double b = border;
        // Diameter of the circle along the border's centre line: radius 8 and border 2 give 14, so
        // the stroke covers radii 6 to 8.
        const double d = 2.0 * r - b;
        const double half = b / 2.0;
        const auto edge = [&](const QRectF& area) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(borderColor);
            painter.drawRect(area);
        };
        const auto arc = [&](double x, double y, int start, int span) {
            if (r == 0) {
                return;
            }
            QPen pen(borderColor, b, Qt::SolidLine, Qt::SquareCap);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // drawArc() counts sixteenths of a degree, anticlockwise from three o'clock; a
            // negative span runs clockwise.
            painter.drawArc(QRectF(x, y, d, d), start * 16, span * 16);
        };
        const double left = box.x();
        const double top = box.y();
        const double right = box.x() + box.width();
        const double bottom = box.y() + box.height();
        // Bottom, right, left, top: each edge, then its halves of the two corners.
        edge(QRectF(left + r, bottom - b, box.width() - 2 * r, b));
        arc(left + half, bottom - 2 * r + half, -90, -45);
        arc(right - 2 * r + half, bottom - 2 * r + half, -90, 45);
        edge(QRectF(right - b, top + r, b, box.height() - 2 * r));
        arc(right - 2 * r + half, top + half, 45, -45);
        arc(right - 2 * r + half, bottom - 2 * r + half, 315, 45);
        edge(QRectF(left, top + r, b, box.height() - 2 * r));
        arc(left + half, top + half, 135, 45);
        arc(left + half, bottom - 2 * r + half, 180, 45);
        edge(QRectF(left + r, top, box.width() - 2 * r, b));
        arc(left + half, top + half, 135, -45);
        arc(right - 2 * r + half, top + half, 45, 45);
    }
    painter.restore();
}

}  // namespace quorvel
