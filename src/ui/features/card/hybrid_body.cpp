/*
 * Shows a dial and a digital readout as two child widgets. Inputs are passed on to both, while
 * their places depend on the body's size alone and are set on resize.
 */
#include "ui/features/card/hybrid_body.h"

#include <cmath>

#include "ui/features/card/analog_gauge.h"
#include "ui/features/card/digital_body.h"

namespace quorvel {
namespace {

// Edges rounded one by one, so that neighbouring slots keep their gap exactly.
QRect toRect(const HybridArrangement::Slot& slot) {
    // With x = 10.4 and width 20.4 the edges round to 10 and 31, so the slot is 21 wide, where
    // rounding the width itself would give 20.
    const auto edge = [](double position) { return static_cast<int>(std::lround(position)); };
    // QRect counts its bottom-right point as part of the rectangle, hence the - 1.
    return {QPoint(edge(slot.x), edge(slot.y)),
            QPoint(edge(slot.x + slot.width) - 1, edge(slot.y + slot.height) - 1)};
}

}  // namespace

HybridBody::HybridBody(QWidget* parent)
    : CardBody(parent), gauge_(new AnalogGauge(this)), readout_(new DigitalBody(this)) {
    gauge_->setFillsSurface(true);
}

void HybridBody::setInputs(const CardBodyInputs& inputs) {
    gauge_->setInputs(inputs.gauge);
    // The readout takes the whole set because it is a card body itself and picks out its own part.
    readout_->setInputs(inputs);
}

HybridArrangement HybridBody::arrangement() const {
    return HybridArrangement::forArea(width(), height());
}

void HybridBody::resizeEvent(QResizeEvent*) {
    const HybridArrangement placed = arrangement();
    gauge_->setGeometry(toRect(placed.gauge));
    readout_->setGeometry(toRect(placed.readout));
}

}  // namespace quorvel
