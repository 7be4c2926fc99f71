/*
 * Keeps a push button's text and icon in step with language, theme and enabled state. All three
 * lead to refresh(), which asks the text source again and renders the icon anew, because the
 * icon's colour is baked into its pixmap. The base class does the drawing, and only the focus ring
 * is added on top.
 */
#include "ui/controls/live_button.h"

#include <QEvent>
#include <QPainter>

#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_theme.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

const char* variantName(LiveButton::Role role) {
    switch (role) {
        case LiveButton::Role::filled:
            return "filled";
        case LiveButton::Role::outlined:
            return "outlined";
        case LiveButton::Role::text:
            return "text";
    }
    // Reached only by a value outside the enumerators; it also gives the function a result on
    // every path.
    return "outlined";
}

}  // namespace

LiveButton::LiveButton(Role role, Text text, QWidget* parent, QString iconName, int iconSize)
    : QPushButton(parent),
      role_(role),
      text_(std::move(text)),
      iconName_(std::move(iconName)),
      iconSize_(iconSize) {
    setProperty("variant", variantName(role));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setIconSize(QSize(iconSize, iconSize));
    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

void LiveButton::setTextSource(Text text) {
    text_ = std::move(text);
    refresh();
}

void LiveButton::refresh() {
    const QString shown = text_(activeLocalizations(*this));
    // Setting the text makes the button recompute its size and repaint, so an unchanged text is
    // left alone.
    if (shown != text()) {
        setText(shown);
    }
    if (iconName_.isEmpty()) {
        return;
    }
    const AppTheme& theme = readModel<ActiveTheme>(*this).theme();
    // The muted colour stays for a disabled button whatever its role; an enabled one replaces it
    // with the content colour of its role.
    std::uint32_t color = theme.palette().textMuted;
    if (isEnabled()) {
        switch (role_) {
            case Role::filled:
                color = theme.color(color::ColorRole::onPrimary);
                break;
            case Role::outlined:
                color = theme.palette().textPrimary;
                break;
            case Role::text:
                color = theme.color(color::ColorRole::primary);
                break;
        }
    }
    // The pixel ratio goes along because an icon of 18 units covers 36 device pixels on a screen
    // with ratio 2.
    setIcon(QIcon(IconPainter::pixmap(iconName_, iconSize_, qColor(color), devicePixelRatioF())));
}

void LiveButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // Qt also sends this event when an ancestor is enabled or disabled, so the icon follows that
    // too. Without it the icon would keep its old colour until the next language or theme change.
    if (event->type() == QEvent::EnabledChange) {
        refresh();
    }
}

void LiveButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!showsFocusRing(*this)) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(qColor(readModel<ActiveTheme>(*this).theme().color(color::ColorRole::primary)), 2));
    painter.setBrush(Qt::NoBrush);
    // The inset of one pixel keeps the 2-pixel outline inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 14, 14);
}

}  // namespace quorvel
