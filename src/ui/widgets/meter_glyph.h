#pragma once

#include <QColor>
#include <QWidget>

#include "domain/models/channel_kind.h"

class QPainter;

namespace quorvel {

// A sensor's badge: a tinted rounded square with "V" for voltage, "A" for current and the kind's
// symbol for every other channel kind.
class MeterGlyph : public QWidget {
    Q_OBJECT

public:
    MeterGlyph(ChannelKind kind, double size, QColor color, QWidget* parent = nullptr);

    void setKind(ChannelKind kind);
    void setColor(QColor color);
    [[nodiscard]] ChannelKind kind() const { return kind_; }
    [[nodiscard]] QColor color() const { return color_; }

    // Draws the badge into `rect` (a square), for painters that place glyphs themselves.
    static void paint(QPainter& painter, const QRectF& rect, ChannelKind kind, QColor color);

    // Where the "V" or "A" is drawn: the square of `rect` inside its outline.
    [[nodiscard]] static QRectF letterArea(const QRectF& rect);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChannelKind kind_;
    double size_;
    QColor color_;
};

}  // namespace quorvel
