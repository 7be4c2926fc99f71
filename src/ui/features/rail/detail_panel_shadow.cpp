/*
 * Builds a soft shadow from plain rounded rectangles laid over each other around the card of the
 * panel it is bound to. follow copies the panel's place, visibility and stacking, and has to run
 * again when these change; painting reads the panel's opacity afresh.
 */
#include "ui/features/rail/detail_panel_shadow.h"

#include <QPainter>

#include "ui/features/rail/sensor_detail_panel.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"

namespace quorvel {

DetailPanelShadow::DetailPanelShadow(SensorDetailPanel& panel)
    : QWidget(panel.parentWidget()), panel_(&panel) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DetailPanelShadow::follow() {
    if (panel_ == nullptr) {
        return;
    }
    // cardRect is in the panel's coordinates; adding the panel's position turns it into the
    // parent's, which this sibling shares.
    setGeometry(panel_->cardRect().translated(panel_->pos()).marginsAdded(margins));
    setVisible(panel_->isVisible());
    stackUnder(panel_);
    update();
}

void DetailPanelShadow::paintEvent(QPaintEvent*) {
    if (panel_ == nullptr || panel_->opacity() <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(panel_->opacity());
    // Stacked outlines whose alpha adds up towards the card's edge.
    constexpr int steps = 12;
    const QColor shadow =
        multiplyAlpha(QColor::fromRgba(appPalette(*this).textPrimary), opacity / steps * 2);
    const QRectF card = QRectF(rect()).marginsRemoved(margins.toMarginsF());
    const double radius = SensorDetailPanel::cornerRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    for (int step = steps; step > 0; --step) {
        // The spread runs from 24 / 2 = 12 at step 12 down to 1 at step 1, so points nearer the
        // card lie under more layers.
        const double spread = blurRadius / 2 * step / steps;
        painter.drawRoundedRect(
            card.translated(0, offsetY).adjusted(-spread, -spread, spread, spread), radius + spread,
            radius + spread);
    }
}

}  // namespace quorvel
