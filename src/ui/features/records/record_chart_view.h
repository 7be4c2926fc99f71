#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QHBoxLayout;
class QScrollArea;

namespace quorvel {

class ColumnChooser;
class IconButton;
class DataRecorder;
class LiveButton;
class LiveLabel;
class RecordChart;
class SegmentedControl;

// The record sheet's chart view: the choice between the chart over time and the XY plot with
// the XY plot's columns above the chart, and under it the view switch the sheet puts there, the
// XY plot's choice of line and the buttons that save the chart. The column choices are kept by
// column key, so they survive new rows and new columns.
class RecordChartView final : public QWidget {
public:
    // From this width the column choosers sit beside the kind of chart, else on a row of their
    // own.
    static constexpr int wideWidth = 720;

    explicit RecordChartView(QWidget* parent);

    [[nodiscard]] RecordChart& chart() const { return *chart_; }
    [[nodiscard]] SegmentedControl& kindSwitch() const { return *kind_; }
    [[nodiscard]] ColumnChooser& xChooser() const { return *x_; }
    [[nodiscard]] ColumnChooser& yChooser() const { return *y_; }
    [[nodiscard]] SegmentedControl& lineSwitch() const { return *line_; }
    [[nodiscard]] LiveButton& saveButton() const { return *save_; }
    [[nodiscard]] LiveButton& pdfButton() const { return *pdf_; }
    [[nodiscard]] IconButton& enlargeButton() const { return *enlarge_; }
    // Shows or hides a series over time, here and in the chart over the whole window.
    void toggleSeries(const std::string& columnKey);
    [[nodiscard]] const std::vector<std::string>& hiddenSeries() const { return hidden_; }
    // Puts `widget` at the start of the row under the chart.
    void setFooterLead(QWidget& widget);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void arrange();
    [[nodiscard]] std::string columnFor(const std::string& choice, std::size_t fallback) const;

    DataRecorder& recorder_;
    // The user's choices; a choice whose column is gone waits for it to come back.
    std::string xChoice_;
    std::string yChoice_;
    SegmentedControl* kind_;
    QWidget* choosers_;
    ColumnChooser* x_;
    ColumnChooser* y_;
    SegmentedControl* line_;
    LiveButton* save_;
    LiveButton* pdf_;
    IconButton* enlarge_;
    // The series hidden over time, by column key; a key whose column is gone waits for it.
    std::vector<std::string> hidden_;
    QHBoxLayout* topRow_;
    QHBoxLayout* chooserRow_;
    QHBoxLayout* footer_;
    QScrollArea* scroller_;
    RecordChart* chart_;
};

}  // namespace quorvel
