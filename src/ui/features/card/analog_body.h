#pragma once

#include "ui/features/card/card_body.h"

namespace quorvel {

class AnalogGauge;

// The dial filling the body; a new value repaints only the dial.
class AnalogBody final : public CardBody {
    Q_OBJECT

public:
    explicit AnalogBody(QWidget* parent);

    void setInputs(const CardBodyInputs& inputs) override;
    [[nodiscard]] AnalogGauge& gauge() const { return *gauge_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AnalogGauge* gauge_;
};

}  // namespace quorvel
