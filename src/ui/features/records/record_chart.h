#pragma once

#include <QImage>
#include <QWidget>
#include <string>

#include "ui/features/records/record_chart_painter.h"

namespace quorvel {

class DataRecorder;

// The recorder's rows as a chart: every column over time, or one column against another with
// their fitted line. Follows the recorder, the theme and the language.
class RecordChart final : public QWidget {
public:
    // The saved picture: 1600 × 1000 pixels, laid out like a window of 1067 × 667.
    static constexpr QSize pictureSize{1600, 1000};
    static constexpr double pictureScale = 1.5;

    explicit RecordChart(QWidget* parent);

    void setKind(RecordChartKind kind);
    [[nodiscard]] RecordChartKind kind() const { return kind_; }
    // The columns of the XY plot, by column key.
    void setAxes(std::string xKey, std::string yKey);
    // The XY plot's line: free, or through the origin.
    void setFitModel(LineFitModel model);
    [[nodiscard]] LineFitModel fitModel() const { return fitModel_; }

    // The height below which the chart gets hard to read at `width`: room for the legend and
    // each unit's panel, or for the XY plot. A view lower than that scrolls.
    [[nodiscard]] int comfortableHeight(int width) const;

    // What the chart shows now.
    [[nodiscard]] RecordChartContent content() const;

    // The chart as it shows now, on the sheet's colour, at pictureSize.
    [[nodiscard]] QImage picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    DataRecorder& recorder_;
    RecordChartKind kind_ = RecordChartKind::overTime;
    std::string xKey_;
    std::string yKey_;
    LineFitModel fitModel_ = LineFitModel::free;
};

}  // namespace quorvel
