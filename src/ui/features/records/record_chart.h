#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/features/records/record_chart_painter.h"

namespace quorvel {

class DataRecorder;

// The recorder's rows as a chart: every column over time, or one column against another with
// their fitted line. Follows the recorder, the theme and the language. A pointer over the chart
// or a tap reads the nearest row off it, and with the focus the arrow keys, Home and End step
// through the rows; the reading shows beside the chart and is the chart's accessible
// description. A click on a legend entry of the chart over time shows or hides its series, as
// the number key of its place in the legend does (1 for the first, up to 9).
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
    // Over time: the series not drawn, by column key, and who is told a legend entry was
    // clicked.
    void setHiddenKeys(std::vector<std::string> keys);
    [[nodiscard]] const std::vector<std::string>& hiddenKeys() const { return hiddenKeys_; }
    void setOnLegendClicked(std::function<void(const std::string& columnKey)> onClicked);
    // The row being read, if any.
    [[nodiscard]] std::optional<std::size_t> readRow() const { return readRow_; }
    void setReadRow(std::optional<std::size_t> row);
    // Over the whole window the chart grows with it, texts and lines alike, so that a projector
    // shows it large: drawn as on a window of `referenceWidth`, scaled up to at most twice.
    void growBeyond(int referenceWidth);
    // Where the last paint put the legend's entries and the plots, before any growing.
    [[nodiscard]] const RecordChartLayout& layout() const { return layout_; }

    // The height below which the chart gets hard to read at `width`: room for the legend and
    // each unit's panel, or for the XY plot. A view lower than that scrolls.
    [[nodiscard]] int comfortableHeight(int width) const;

    // What the chart shows now.
    [[nodiscard]] RecordChartContent content() const;

    // The chart as it shows now, on the sheet's colour, at pictureSize.
    [[nodiscard]] QImage picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    [[nodiscard]] std::optional<std::size_t> rowAt(QPointF shown) const;
    [[nodiscard]] double zoom() const;
    void paintReading(QPainter& painter) const;

    DataRecorder& recorder_;
    RecordChartKind kind_ = RecordChartKind::overTime;
    std::string xKey_;
    std::string yKey_;
    LineFitModel fitModel_ = LineFitModel::free;
    std::vector<std::string> hiddenKeys_;
    std::function<void(const std::string& columnKey)> onLegendClicked_;
    std::optional<std::size_t> readRow_;
    RecordChartLayout layout_;
    int referenceWidth_ = 0;
};

}  // namespace quorvel
