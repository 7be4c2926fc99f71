/*
 * Paints a square icon button whose fill and icon colour follow its look and its enabled, hover,
 * press and focus state. Setters store what is shown, and paintEvent reads the theme and the state
 * anew each time, so a change only has to ask for a repaint.
 */
#include "ui/features/rail/rail_button.h"

#include <QEvent>
#include <QPainter>

#include "ui/shell/active_theme.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {

RailButton::RailButton(Look look, QWidget* parent) : QAbstractButton(parent), look_(look) {
    setFixedSize(size, size);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    new PressableScale(*this);
    watchAppearance(*this);
}

void RailButton::setIconName(const QString& name) {
    if (name != iconName_) {
        iconName_ = name;
        update();
    }
}

void RailButton::setLabel(const QString& label) {
    setToolTip(label);
    setAccessibleName(label);
}

bool RailButton::event(QEvent* event) {
    // The plain look's fill depends on underMouse, so both entering and leaving need a repaint.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        update();
    }
    return QAbstractButton::event(event);
}

void RailButton::paintEvent(QPaintEvent*) {
    const AppTheme& theme = readModel<ActiveTheme>(*this).theme();
    const AppPalette& palette = theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF area = rect();
    QColor iconColor = QColor::fromRgba(palette.textMuted);
    double iconSize = 18;
    if (look_ == Look::primary) {
        iconSize = 20;
        // A disabled primary button keeps its 20 px icon and its shape, but takes the muted fill
        // and leaves iconColor at the muted default set above.
        if (isEnabled()) {
            painter.setBrush(QColor::fromRgba(theme.color(color::ColorRole::primary)));
            iconColor = Qt::white;
        } else {
            painter.setBrush(QColor::fromRgba(palette.surfaceMuted));
        }
        painter.drawRoundedRect(area, cornerRadius, cornerRadius);
    } else if (isEnabled() && (underMouse() || isDown() || showsFocusRing(*this))) {
        // A disabled plain button gets no fill, even under the pointer.
        painter.setBrush(QColor::fromRgba(palette.surfaceMuted));
        painter.drawRoundedRect(area, cornerRadius, cornerRadius);
    }
    // Centring in the 44 px square leaves 13 px around the 18 px icon and 12 px around the 20 px
    // one.
    const QRectF icon(area.center() - QPointF(iconSize / 2, iconSize / 2),
                      QSizeF(iconSize, iconSize));
    IconPainter::paint(painter, icon, iconName_, iconColor);
}

}  // namespace quorvel
