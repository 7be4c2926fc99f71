#pragma once

#include <QRectF>
#include <QSize>

#include "ui/features/card/card_body.h"

namespace quorvel {

// The large digital readout: the value and its unit on one baseline, scaled down as a whole when
// they do not fit, and under them a status row with a coloured dot. A new value repaints only the
// value's row; a new status only the status row.
class DigitalBody final : public CardBody {
    Q_OBJECT

public:
    explicit DigitalBody(QWidget* parent);

    void setInputs(const CardBodyInputs& inputs) override;
    [[nodiscard]] const DigitalReadout& readout() const { return readout_; }

    // Where the readout row and the status row are drawn for these inputs at the current size.
    struct Layout {
        QRectF valueRow;
        QRectF statusRow;
        double scale = 1;
    };
    [[nodiscard]] Layout layoutFor(const DigitalReadout& readout) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // layoutFor(readout_), kept while the size stays: measuring the value's text is most of what
    // a new reading costs the card.
    [[nodiscard]] const Layout& layout() const;

    DigitalReadout readout_;
    mutable Layout layout_;
    mutable QSize layoutSize_;
};

}  // namespace quorvel
