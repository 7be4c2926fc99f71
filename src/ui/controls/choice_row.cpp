/*
 * Builds a clickable row that paints itself completely instead of leaving it to the widget style.
 * The label comes from a function of the current texts, and refresh() stores its result as both
 * button text and accessible name whenever the appearance changes. The colour is kept as a pointer
 * to a palette member and resolved at each paint, so a paint after a theme change picks up the new
 * value without any stored colour to update.
 */
#include "ui/controls/choice_row.h"

#include <QPainter>

#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_font.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {
namespace {

constexpr int rowHeight = 64;
constexpr int tileSize = 44;
constexpr int glyphSize = 24;
constexpr int padding = 10;

}  // namespace

ChoiceRow::ChoiceRow(QString iconName, LiveLabel::ColorField color, LiveLabel::Text label,
                     QWidget* parent)
    : QAbstractButton(parent),
      iconName_(std::move(iconName)),
      color_(color),
      label_(std::move(label)) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the row when the pointer enters or leaves; the muted background in
    // paintEvent() depends on underMouse() and would otherwise go stale.
    setAttribute(Qt::WA_Hover);
    setFont(textFont(TextStyleRole::titleMedium));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new PressableScale(*this);
    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

void ChoiceRow::refresh() {
    setText(label_(activeLocalizations(*this)));
    setAccessibleName(text());
}

QSize ChoiceRow::sizeHint() const {
    // The vertical policy is Fixed, so 64 is the height a layout gives the row, while 240 is just
    // a preferred width that may grow or shrink.
    return {240, rowHeight};
}

void ChoiceRow::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    const QColor tint = qColor(palette.*color_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel in from each edge, so the 2-pixel focus outline, centred on this path, is not
    // clipped by the widget.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (underMouse() || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(palette.surfaceMuted));
        painter.drawRoundedRect(area, 18, 18);
    }
    if (showsFocusRing(*this)) {
        painter.setPen(QPen(
            qColor(readModel<ActiveTheme>(*this).theme().color(color::ColorRole::primary)), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area, 18, 18);
    }
    // At the height of 64 the top is (64 - 44) / 2 = 10, the same as the left padding, so the tile
    // sits evenly in its corner.
    const QRectF tile(padding, (height() - tileSize) / 2.0, tileSize, tileSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(tint, 0.14));
    painter.drawRoundedRect(tile, 14, 14);
    IconPainter::paint(painter,
                       QRectF(tile.center() - QPointF(glyphSize / 2.0, glyphSize / 2.0),
                              QSizeF(glyphSize, glyphSize)),
                       iconName_, tint);
    painter.setPen(qColor(palette.textPrimary));
    painter.setFont(font());
    // The tile ends at 10 + 44 = 54, so the label starts at 70. In a row 240 wide it gets 240 - 54
    // - 16 - 10 = 160 pixels, and longer text is cut with an ellipsis.
    const QRectF label(tile.right() + 16, 0, width() - tile.right() - 16 - padding, height());
    painter.drawText(
        label, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
        fontMetrics().elidedText(text(), Qt::ElideRight, static_cast<int>(label.width())));
}

}  // namespace quorvel
