/*
 * Draws an icon centred on a fixed 40 by 40 tool button and keeps its tooltip in the current
 * language. Text and colour take separate paths: refresh() evaluates the text source on appearance
 * changes, while paintEvent() reads the palette each time, so no coloured icon is stored.
 */
#include "ui/controls/icon_button.h"

#include <QPainter>

#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"

namespace quorvel {

IconButton::IconButton(QString iconName, Text tooltip, QWidget* parent, int iconSize)
    : QToolButton(parent),
      iconName_(std::move(iconName)),
      tooltip_(std::move(tooltip)),
      iconSize_(iconSize) {
    setProperty("variant", "icon");
    setFixedSize(40, 40);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

void IconButton::setTooltipSource(Text tooltip) {
    tooltip_ = std::move(tooltip);
    refresh();
}

// The button shows no text of its own, so the tooltip also serves as its name for assistive
// technology. The source is called unconditionally and must not be an empty function.
void IconButton::refresh() {
    const QString text = tooltip_(activeLocalizations(*this));
    setToolTip(text);
    setAccessibleName(text);
}

void IconButton::paintEvent(QPaintEvent* event) {
    // The base class paints the button's background first; the icon is never handed to
    // QToolButton, so it has to be drawn on top here.
    QToolButton::paintEvent(event);
    QPainter painter(this);
    QColor color = qColor(appPalette(*this).textMuted);
    if (!isEnabled()) {
        color = withAlpha(color, 0.5);
    }
    // With the default size of 20 the icon starts at (40 - 20) / 2 = 10 on both axes.
    const QRectF area((width() - iconSize_) / 2.0, (height() - iconSize_) / 2.0, iconSize_,
                      iconSize_);
    IconPainter::paint(painter, area, iconName_, color);
    if (showsFocusRing(*this)) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(
            qColor(readModel<ActiveTheme>(*this).theme().color(color::ColorRole::primary)), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }
}

}  // namespace quorvel
