#pragma once

#include <QColor>
#include <QRectF>
#include <optional>
#include <string>
#include <vector>

#include "domain/models/snapshot_entry.h"
#include "domain/models/snapshot_record.h"
#include "l10n/app_texts.h"
#include "ui/features/records/logic/line_fit.h"
#include "ui/features/records/logic/xy_chart.h"
#include "ui/logic/app_palette.h"
#include "ui/logic/app_text_style.h"

class QFont;
class QPainter;

namespace quorvel {

// Which chart the record sheet shows: every column against time, or one column against
// another with the line that fits them.
enum class RecordChartKind { overTime, xy };

// What a record chart shows: the recorder's rows and columns, and for the XY plot the keys of
// the columns on each axis.
struct RecordChartContent {
    const std::vector<SnapshotRecord>& records;
    const std::vector<SnapshotEntry>& columns;
    RecordChartKind kind = RecordChartKind::overTime;
    std::string xKey;
    std::string yKey;
    LineFitModel fitModel = LineFitModel::free;
    // Over time: the columns whose series are hidden, by column key.
    std::vector<std::string> hiddenKeys = {};
    // The row being read off the chart, marked on it.
    std::optional<std::size_t> readRow = std::nullopt;
};

// Where a painted chart put its parts, for reading points and toggling series with a pointer.
struct RecordChartLayout {
    // Over time, the legend's entries and the columns they stand for.
    struct LegendEntry {
        QRectF area;
        std::size_t column = 0;
    };
    std::vector<LegendEntry> legend;
    // Over time every panel's, top first; the XY plot's alone.
    std::vector<ChartMapping> mappings;
};

// Paints a record chart into any rectangle, on screen or into a picture to save: the legend and
// stacked panels per unit over time, or the XY plot with its fit and the fit's figures.
class RecordChartPainter {
public:
    // Where the chart goes: a screen or picture, or a document whose texts can be copied.
    enum class Target { screen, document };

    RecordChartPainter(const AppPalette& palette, const AppTexts& l10n,
                       Target target = Target::screen)
        : palette_(palette), l10n_(l10n), target_(target) {}

    // Fills `layout`, when given, with where the parts went.
    void paint(QPainter& painter, const QRectF& area, const RecordChartContent& content,
               RecordChartLayout* layout = nullptr) const;

private:
    void paintOverTime(QPainter& painter, const QRectF& area, const RecordChartContent& content,
                       RecordChartLayout& laidOut) const;
    void paintXy(QPainter& painter, const QRectF& area, const RecordChartContent& content,
                 RecordChartLayout& laidOut) const;
    void paintReadingRing(QPainter& painter, const QPointF& at, const QColor& color) const;
    void paintResiduals(QPainter& painter, const ResidualStrip& strip, const QColor& color,
                        const QFont& tickFont, const QFont& titleFont, double titleX) const;

    [[nodiscard]] QFont font(TextStyleRole role) const;

    const AppPalette& palette_;
    const AppTexts& l10n_;
    Target target_;
};

// "Voltmeter · Voltage (V)": a column's name with its unit, without brackets for unit-less
// columns.
[[nodiscard]] std::string chartColumnLabel(const AppTexts& l10n, const SnapshotEntry& column);

// Every column's colour in the charts: its sensor's where that names one column, else the
// series palette's for the palette's surface.
[[nodiscard]] std::vector<QColor> columnColors(const std::vector<SnapshotEntry>& columns,
                                               const AppPalette& palette);

// A row read off the chart: "第 5 行 · 08:00:08 (8 s)", then one line a column with a value,
// "电压表 · 电压  2.500 V".
[[nodiscard]] std::vector<std::string> pointReadingLines(const AppTexts& l10n,
                                                         const std::vector<SnapshotRecord>& records,
                                                         const std::vector<SnapshotEntry>& columns,
                                                         std::size_t row);

// Why no line is drawn, for the chart and for screen readers.
[[nodiscard]] std::string_view fitRefusalText(const AppTexts& l10n, LineFitRefusal refusal);

}  // namespace quorvel
