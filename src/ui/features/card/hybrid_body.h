#pragma once

#include "ui/features/card/card_body.h"
#include "ui/features/card/logic/hybrid_arrangement.h"

namespace quorvel {

class AnalogGauge;
class DigitalBody;

// The dial with a digital readout: stacked on a large enough body, otherwise side by side.
class HybridBody final : public CardBody {
    Q_OBJECT

public:
    explicit HybridBody(QWidget* parent);

    void setInputs(const CardBodyInputs& inputs) override;
    [[nodiscard]] HybridArrangement arrangement() const;
    [[nodiscard]] AnalogGauge& gauge() const { return *gauge_; }
    [[nodiscard]] DigitalBody& readout() const { return *readout_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AnalogGauge* gauge_;
    DigitalBody* readout_;
};

}  // namespace quorvel
