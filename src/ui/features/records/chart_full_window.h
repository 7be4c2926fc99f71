#pragma once

#include <QWidget>

namespace quorvel {

class IconButton;
class RecordChart;

// The record sheet's chart over the whole window, for a projector: the same chart, columns, line
// and hidden series, with the control that brings the sheet back at its top right. Esc returns
// as well; the layer holds the focus meanwhile.
class ChartFullWindow final : public QWidget {
public:
    static ChartFullWindow& open(QWidget& from, const RecordChart& shown);

    [[nodiscard]] RecordChart& chart() const { return *chart_; }
    [[nodiscard]] IconButton& shrinkButton() const { return *shrink_; }

private:
    ChartFullWindow(QWidget* parent, const RecordChart& shown);

    RecordChart* chart_;
    IconButton* shrink_;
};

}  // namespace quorvel
