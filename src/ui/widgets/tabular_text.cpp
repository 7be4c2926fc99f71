/*
 * Lays text out twice with the same rules: the constructor sums the advances into the width, and
 * draw() walks the characters again to place them. A digit gets a cell of fixed width, while
 * neighbouring other characters gather into a run that is drawn in one call. Single characters try
 * the large glyph cache first and fall back to the painter.
 */
#include "ui/widgets/tabular_text.h"

#include <QPainter>
#include <algorithm>

#include "ui/widgets/large_glyph_cache.h"

namespace quorvel {

TabularText::TabularText(const QFont& font, const QString& text)
    : font_(font), text_(text), metrics_(font) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        digitWidth_ = std::max(digitWidth_, metrics_.horizontalAdvance(QChar(digit)));
    }
    for (const QChar c : text_) {
        width_ += c.isDigit() ? digitWidth_ : metrics_.horizontalAdvance(c);
    }
}

void TabularText::draw(QPainter& painter, QPointF topLeft) const {
    painter.setFont(font_);
    const double baseline = topLeft.y() + metrics_.ascent();
    double x = topLeft.x();
    QString run;
    double runStart = x;
    // One character at a time through the cache where it draws; a longer run keeps its kerning.
    const auto drawOne = [&](QPointF at, QChar c) {
        if (!large_glyph_cache::draw(painter, at, c, font_)) {
            painter.drawText(at, QString(c));
        }
    };
    // Draws from runStart, because x has already moved past the run.
    const auto flush = [&] {
        if (run.size() == 1) {
            drawOne(QPointF(runStart, baseline), run.front());
        } else if (!run.isEmpty()) {
            painter.drawText(QPointF(runStart, baseline), run);
        }
        run.clear();
    };
    for (const QChar c : text_) {
        if (c.isDigit()) {
            flush();
            const double advance = metrics_.horizontalAdvance(c);
            // Centres the digit: one 6 wide in a cell of 10 starts 2 in.
            drawOne(QPointF(x + (digitWidth_ - advance) / 2, baseline), c);
            x += digitWidth_;
            runStart = x;
        } else {
            if (run.isEmpty()) {
                runStart = x;
            }
            run.append(c);
            x += metrics_.horizontalAdvance(c);
        }
    }
    // Draws a trailing run, such as a unit.
    flush();
}

}  // namespace quorvel
