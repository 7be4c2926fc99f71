#pragma once

#include <QColor>
#include <QRectF>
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

    void paint(QPainter& painter, const QRectF& area, const RecordChartContent& content) const;

private:
    void paintOverTime(QPainter& painter, const QRectF& area,
                       const RecordChartContent& content) const;
    void paintXy(QPainter& painter, const QRectF& area, const RecordChartContent& content) const;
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

// Why no line is drawn, for the chart and for screen readers.
[[nodiscard]] std::string_view fitRefusalText(const AppTexts& l10n, LineFitRefusal refusal);

}  // namespace quorvel
