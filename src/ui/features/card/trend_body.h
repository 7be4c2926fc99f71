#pragma once

#include <QFont>
#include <QRectF>
#include <QRegion>
#include <array>
#include <cstdint>
#include <optional>

#include "domain/models/reading_trend.h"
#include "ui/features/card/card_body.h"
#include "ui/logic/chart_axis.h"

class QPainter;

namespace quorvel {

class PacedAccessibleName;

// The last minute as a line under the current value, with the window's minimum, maximum and mean.
// It keeps its own copy of the trend, so that it never reads a reading that has gone. A new input
// repaints only the rows whose content changed, and the plot once the line has moved by a pixel
// or the stream's state changed; Qt folds the repaints of a burst of readings into one paint a
// frame.
class TrendBody final : public CardBody {
    Q_OBJECT

public:
    explicit TrendBody(QWidget* parent);

    void setInputs(const CardBodyInputs& inputs) override;
    [[nodiscard]] const DigitalReadout& readout() const { return readout_; }
    [[nodiscard]] const ReadingTrend& trend() const { return trend_; }
    // "Min 1.00 V  Max 2.00 V  Mean 1.50 V" in the interface language; "--" for what is absent.
    [[nodiscard]] QString summaryText() const;

    // One figure of the summary row: its name, then the value with the unit.
    struct SummaryPart {
        QString name;
        QString value;
    };

    // Where the rows go at the current size; an empty plot when there is no room for a line.
    struct Layout {
        QRectF valueRow;
        QRectF summaryRow;
        // The line's area; tick labels go left of it and below it.
        QRectF plot;
        ChartAxis value;

        bool operator==(const Layout&) const = default;
    };
    [[nodiscard]] Layout layout() const;
    // The widest of the value axis's labels.
    [[nodiscard]] double valueLabelWidth(const ChartAxis& axis) const;
    // The row of the time axis's labels, below the plot.
    [[nodiscard]] QRectF timeLabelRow(const Layout& placed) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Fonts {
        QFont value;
        QFont unit;
        QFont text;
        QFont strongText;
        QFont tick;
    };
    [[nodiscard]] static Fonts fontsFor(double height, bool compact);
    // Fonts and layout for the current size and inputs, kept so that a reading measures nothing.
    void arrange();
    // How far the value and its unit reach from the left edge.
    [[nodiscard]] double valueExtent(const DigitalReadout& readout) const;
    // The summary row's natural width, which its paint fits into the row.
    [[nodiscard]] double summaryRowWidth(const std::array<SummaryPart, 3>& parts) const;
    void paintValueRow(QPainter& painter, const Layout& placed, const Fonts& fonts) const;
    void paintSummaryRow(QPainter& painter, const Layout& placed, const Fonts& fonts) const;
    void paintPlot(QPainter& painter, const Layout& placed, const Fonts& fonts,
                   const QRegion& exposed) const;

    DigitalReadout readout_;
    ReadingTrend trend_;
    ReadingTrend::Summary summary_;
    int decimals_ = 0;
    Fonts fonts_;
    Layout placed_;
    // The latest slot the plot showed when it was last painted.
    std::optional<std::int64_t> plottedSlot_;
    PacedAccessibleName* accessibleName_;
    struct LabelWidth {
        ChartAxis axis;
        QFont font;
        double width = 0;
    };
    mutable LabelWidth labelWidth_;
};

}  // namespace quorvel
