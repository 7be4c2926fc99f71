/*
 * Passes the gauge part of the inputs to a single `AnalogGauge` and, having no layout, stretches
 * it over the body on every resize.
 */
#include "ui/features/card/analog_body.h"

#include "ui/features/card/analog_gauge.h"

namespace quorvel {

AnalogBody::AnalogBody(QWidget* parent) : CardBody(parent), gauge_(new AnalogGauge(this)) {
    gauge_->setFillsSurface(true);
}

void AnalogBody::setInputs(const CardBodyInputs& inputs) {
    gauge_->setInputs(inputs.gauge);
}

void AnalogBody::resizeEvent(QResizeEvent*) {
    gauge_->setGeometry(rect());
}

}  // namespace quorvel
