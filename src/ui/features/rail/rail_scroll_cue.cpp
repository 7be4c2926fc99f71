/*
 * Paints a fading band with a round chevron button on it, mirrored by the edge given at
 * construction. That edge picks the label, the direction of the fade, the place of the disc and
 * the icon. The click itself is left to whoever connects to the button's signals.
 */
#include "ui/features/rail/rail_scroll_cue.h"

#include <QEvent>
#include <QPainter>

#include "ui/features/rail/edge_fade.h"
#include "ui/features/rail/sensor_rail.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/icon_painter.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

constexpr double chevronBackdrop = 20;

}  // namespace

RailScrollCue::RailScrollCue(Qt::Edge edge, QWidget* parent)
    : QAbstractButton(parent), edge_(edge) {
    // Only the height is fixed here; the width has to come from the owner, and painting centres
    // the disc in whatever width it gets.
    setFixedHeight(height);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    // The label depends on the language, so it is set again on appearance changes as well as once
    // now.
    watchAppearance(*this, [this] { retranslate(); });
    retranslate();
}

void RailScrollCue::retranslate() {
    const AppTexts& l10n = activeLocalizations(*this);
    const QString label = qs(edge_ == Qt::TopEdge ? l10n.railScrollUp : l10n.railScrollDown);
    setToolTip(label);
    setAccessibleName(label);
}

bool RailScrollCue::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        update();
    }
    return QAbstractButton::event(event);
}

void RailScrollCue::paintEvent(QPaintEvent*) {
    const AppPalette& palette = appPalette(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintEdgeFade(painter, rect(), SensorRail::surfaceColor(palette), edge_);
    // At the bottom edge the disc starts at 22 - 20 = 2, so in both cases it touches the edge
    // where the list is cut off.
    const double top = edge_ == Qt::TopEdge ? 0 : height - chevronBackdrop;
    const QRectF backdrop((width() - chevronBackdrop) / 2, top, chevronBackdrop, chevronBackdrop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColor(palette.surfaceMuted));
    painter.drawEllipse(backdrop);
    if (underMouse() || isDown()) {
        // The tint is laid over the disc rather than replacing its colour; a press wins over
        // hover.
        painter.setBrush(withAlpha(qColor(palette.textPrimary), isDown() ? 0.10 : 0.06));
        painter.drawEllipse(backdrop);
    }
    const QRectF chevron(backdrop.center() - QPointF(chevronSize / 2, chevronSize / 2),
                         QSizeF(chevronSize, chevronSize));
    IconPainter::paint(
        painter, chevron,
        edge_ == Qt::TopEdge ? QStringLiteral("expand_less") : QStringLiteral("expand_more"),
        qColor(palette.textMuted));
}

}  // namespace quorvel
