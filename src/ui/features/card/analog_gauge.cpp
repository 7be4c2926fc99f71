/*
 * Wraps a `GaugePainter` in a widget that schedules a paint only when new inputs change the
 * picture.
 */
#include "ui/features/card/analog_gauge.h"

#include <QPainter>

namespace quorvel {

AnalogGauge::AnalogGauge(QWidget* parent) : QWidget(parent), painter_(font()) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void AnalogGauge::setFillsSurface(bool fills) {
    fillsSurface_ = fills;
    setAttribute(Qt::WA_TranslucentBackground, !fills);
    // Qt no longer clears the background of an opaque widget, so `paintEvent` has to fill the
    // whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent, fills);
    update();
}

bool AnalogGauge::setInputs(const GaugeInputs& inputs) {
    // Compared before the old inputs are overwritten; the new ones are stored even without a
    // repaint.
    const bool repaint = GaugePainter::shouldRepaint(painter_.inputs(), inputs);
    painter_.setInputs(inputs);
    if (repaint) {
        update();
    }
    return repaint;
}

void AnalogGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (fillsSurface_) {
        painter.fillRect(rect(), painter_.inputs().surface);
    }
    painter_.paint(painter, QSizeF(size()));
}

}  // namespace quorvel
