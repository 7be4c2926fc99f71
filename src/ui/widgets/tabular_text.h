#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>

class QPainter;

namespace quorvel {

// Text whose digits all take the width of the widest digit, so that changing numbers do not
// shift sideways. Qt has no font-feature switch for tabular figures, so the digits are laid out
// in equal cells by hand.
class TabularText {
public:
    TabularText(const QFont& font, const QString& text);

    [[nodiscard]] double width() const { return width_; }
    [[nodiscard]] double height() const { return metrics_.height(); }

    // Draws the text with its top-left corner at `topLeft`, left to right.
    void draw(QPainter& painter, QPointF topLeft) const;

private:
    QFont font_;
    QString text_;
    QFontMetricsF metrics_;
    double digitWidth_ = 0;
    double width_ = 0;
};

}  // namespace quorvel
