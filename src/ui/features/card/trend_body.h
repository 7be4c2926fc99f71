#pragma once

#include <QRectF>

#include "domain/models/reading_trend.h"
#include "ui/features/card/card_body.h"

namespace quorvel {

// The last minute as a line under the current value, with the window's minimum, maximum and mean.
// It keeps its own copy of the trend, so that it never reads a reading that has gone; every new
// input repaints the body, which Qt folds into one paint a frame.
class TrendBody final : public CardBody {
    Q_OBJECT

public:
    explicit TrendBody(QWidget* parent);

    void setInputs(const CardBodyInputs& inputs) override;
    [[nodiscard]] const DigitalReadout& readout() const { return readout_; }
    [[nodiscard]] const ReadingTrend& trend() const { return trend_; }
    // "Min 1.00 V  Max 2.00 V  Mean 1.50 V" in the interface language; "--" for what is absent.
    [[nodiscard]] QString summaryText() const;

    // Where the rows go at the current size; an empty plot when there is no room for a line.
    struct Layout {
        QRectF valueRow;
        QRectF summaryRow;
        // The line's area; tick labels go left of it and below it.
        QRectF plot;
    };
    [[nodiscard]] Layout layout() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DigitalReadout readout_;
    ReadingTrend trend_;
    int decimals_ = 0;
};

}  // namespace quorvel
