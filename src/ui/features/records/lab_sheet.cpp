/*
 * Lays out a document and paints it page by page into a PDF held in memory. Heights are measured
 * first: the title, the sensors and the fit lines push y down the first page, and what is left
 * decides how the rows split over pages and whether the notes need one more. Painting then follows
 * that plan through lambdas that share the painter, fonts and colours. The order matters, because
 * the footers print the total page count and a page left behind cannot be painted again. A failure
 * to open, begin, start a page or end gives an empty array.
 */
#include "ui/features/records/lab_sheet.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <variant>

#include "data/export/csv_text.h"
#include "data/export/local_time.h"
#include "l10n/display_texts.h"
#include "ui/features/records/logic/fit_text.h"
#include "ui/features/records/logic/xy_chart.h"
#include "ui/shell/app_font.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
namespace {

// The chart is laid out as on a screen of this width and scaled onto the page, so that its
// texts come out at print sizes.
constexpr double sheetChartLayoutWidth = 820;
// From here on the sizes are points on the page, unlike the layout width above, which is in the
// chart's own units before scaling.
constexpr double sheetChartHeight = 250;
constexpr double sheetRowHeight = 13;
constexpr double sheetHeaderHeight = 26;
constexpr double sheetFooterHeight = 18;
// The least height below the table, after the gap, that lets the notes share its page.
constexpr double sheetNotesLeast = 96;
constexpr double sheetNoteLineGap = 24;
constexpr double sheetNumberColumnWidth = 28;
constexpr double sheetTimeColumnWidth = 56;

// The writer has 72 units to the inch, so a pixel is a point and the pixel size given here is the
// size in print.
QFont sheetFont(int size, QFont::Weight weight = QFont::Normal) {
    QFont font(appFontFamily());
    font.setPixelSize(size);
    font.setWeight(weight);
    // As in the chart: figures that copy and search.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Relies on the fixed layout of the timestamp: substr throws when the text is shorter than 11
// characters.
std::string sheetClock(std::chrono::system_clock::time_point time) {
    // "2025-03-07 09:05:03.042" → "09:05:03"
    return formatTimestamp(toLocalDateTime(time)).substr(11, 8);
}

// Finds the entry by key, not by position, so a record's entries may come in another order or lack
// the column. The first match counts and is written with its own decimals; a record without the
// column gives an empty cell.
std::string sheetCell(const SnapshotRecord& record, const SnapshotEntry& column) {
    const std::string key = column.columnKey();
    for (const SnapshotEntry& entry : record.entries) {
        if (entry.columnKey() == key) {
            return csvValueCell(entry.value, entry.decimals);
        }
    }
    return {};
}

// The pointer leads into `content` and is valid only as long as its columns are. Null means that
// no column has the key.
const SnapshotEntry* sheetColumn(const RecordChartContent& content, const std::string& key) {
    for (const SnapshotEntry& column : content.columns) {
        if (column.columnKey() == key) {
            return &column;
        }
    }
    return nullptr;
}

// Where one page's parts go, in points from the page's top left.
struct SheetPlan {
    // May be 0 even when there are rows, if the title, sensors and fit leave no room; page one
    // then shows just the table's header.
    std::size_t firstPageRows = 0;
    // Rows on a page that begins with the table. At least 1, so that the page count can divide by
    // it and the painting loop moves on.
    std::size_t rowsPerPage = 0;
    // Includes the notes' own page, if there is one, once the plan is complete.
    std::size_t pages = 1;
    // Whether the notes get a page of their own after the table's last.
    bool notesOnNewPage = false;
    // The top of the header row, below the table's heading.
    double tableTopOnFirstPage = 0;
};

}  // namespace

QByteArray LabSheet::pdf(const LabSheetContent& content) const {
    // The array, buffer, writer and painter are declared in order of dependence. An early return
    // destroys them in reverse, so each still has the one it writes to.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return {};
    }
    QPdfWriter writer(&buffer);
    writer.setTitle(qs(content.title));
    writer.setCreator(QStringLiteral("Quorvel"));
    // A device unit is a point; the painting stays vector at any zoom.
    writer.setResolution(72);
    // Qt adds no margin, so the origin is the paper's corner and the positions below include the
    // margin themselves. Layout and resolution are set before begin so that the first page has
    // them.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return {};
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QColor ink = qColor(palette_.textPrimary);
    const QColor muted = qColor(palette_.textMuted);
    const QColor rule = qColor(palette_.border);
    const QFont titleFont = sheetFont(20, QFont::Bold);
    const QFont headingFont = sheetFont(12, QFont::DemiBold);
    const QFont bodyFont = sheetFont(10);
    const QFont cellFont = sheetFont(8);
    const QFont cellHeadFont = sheetFont(8, QFont::DemiBold);
    const double width = pageWidth - 2 * margin;
    // The lowest point for rows and note lines: 841.89 - 42 - 18 = 781.89.
    const double bottom = pageHeight - margin - sheetFooterHeight;

    // The head of the first page: title, date, sensors.
    double y = margin;
    painter.setPen(ink);
    painter.setFont(titleFont);
    // boundingRect measures with the painter's current font, so the font must be set before it.
    // Nothing is drawn until the plan is ready.
    const QRectF titleBox =
        painter.boundingRect(QRectF(margin, y, width, 200), Qt::TextWordWrap, qs(content.title));
    const auto paintHead = [&] {
        painter.setPen(ink);
        painter.setFont(titleFont);
        painter.drawText(titleBox, Qt::TextWordWrap, qs(content.title));
    };
    y = titleBox.bottom() + 8;
    // Cuts the milliseconds: "2025-03-07 09:05:03.042" → "2025-03-07 09:05:03".
    const std::string stamp = formatTimestamp(toLocalDateTime(content.madeAt)).substr(0, 19);
    const QString dateLine = qs(l10n_.labSheetDate(stamp));
    std::string sensors;
    for (const SnapshotEntry& column : content.chart.columns) {
        sensors += (sensors.empty() ? "" : "; ") + chartColumnLabel(l10n_, column);
    }
    const QString sensorLine = qs(l10n_.labSheetSensors(sensors));
    painter.setFont(bodyFont);
    const QRectF dateBox(margin, y, width, QFontMetricsF(bodyFont).height());
    const QRectF sensorBox = painter.boundingRect(QRectF(margin, dateBox.bottom() + 4, width, 200),
                                                  Qt::TextWordWrap, sensorLine);
    y = sensorBox.bottom() + 14;
    const QRectF chartBox(margin, y, width, sheetChartHeight);
    y = chartBox.bottom() + 14;

    // The XY fit of the chart's columns, whichever chart shows.
    std::vector<QString> fitLines;
    // Either key may be missing from the columns. fitLines then stays empty, and the fit gets
    // neither a heading nor any room on the page.
    const SnapshotEntry* xColumn = sheetColumn(content.chart, content.chart.xKey);
    const SnapshotEntry* yColumn = sheetColumn(content.chart, content.chart.yKey);
    if (xColumn != nullptr && yColumn != nullptr) {
        fitLines.push_back(
            qs(chartColumnLabel(l10n_, *yColumn) + " — " + chartColumnLabel(l10n_, *xColumn)));
        const LineFitResult fit =
            fitLine(xyPoints(content.chart.records, content.chart.xKey, content.chart.yKey),
                    content.chart.fitModel);
        // With the labels above, a fitted line makes three lines of text; a refusal makes two, its
        // reason standing in place of the equation and figures.
        if (const auto* line = std::get_if<LineFit>(&fit)) {
            const FitTexts texts = fitTexts(*line, xColumn->unitSymbol, yColumn->unitSymbol);
            fitLines.push_back(qs(std::string(l10n_.leastSquaresFit) + "  " + texts.equation));
            std::string figures = l10n_.fitSlope(texts.slope);
            if (line->model == LineFitModel::free) {
                figures += " · " + l10n_.fitIntercept(texts.intercept);
            }
            figures += " · " + texts.rSquared + " · " + l10n_.fitPoints(line->points);
            fitLines.push_back(qs(figures));
        } else {
            fitLines.push_back(qs(fitRefusalText(l10n_, std::get<LineFitRefusal>(fit))));
        }
    }
    const double bodyLine = QFontMetricsF(bodyFont).height() + 3;
    const double fitTop = y;
    // The room taken here must match what the fit section paints later: the heading, 4 points, one
    // bodyLine for each text, and then a gap of 12.
    if (!fitLines.empty()) {
        y += QFontMetricsF(headingFont).height() + 4 +
             bodyLine * static_cast<double>(fitLines.size()) + 12;
    }

    // The table: a header row on every page, as many rows as fit.
    const std::size_t rows = content.chart.records.size();
    SheetPlan plan;
    plan.tableTopOnFirstPage = y + QFontMetricsF(headingFont).height() + 4;
    // Whole rows that fit in `height` below a header row: 300 points give (300 - 26) / 13 = 21.07,
    // so 21. The max keeps a negative height from being converted to an unsigned count.
    const auto rowsIn = [](double height) {
        return static_cast<std::size_t>(
            std::max(0.0, (height - sheetHeaderHeight) / sheetRowHeight));
    };
    plan.firstPageRows = std::min(rows, rowsIn(bottom - plan.tableTopOnFirstPage));
    // A page that begins with the table offers 781.89 - 42 = 739.89 points, which makes 54 rows.
    plan.rowsPerPage = std::max<std::size_t>(1, rowsIn(bottom - margin));
    const std::size_t rest = rows - plan.firstPageRows;
    // Rounds up the pages after the first. With 100 rows, 20 of them on page one, rest is 80 and
    // pages is 1 + (80 + 53) / 54 = 3; the last page then holds 80 - 1 * 54 = 26 rows.
    plan.pages = 1 + (rest + plan.rowsPerPage - 1) / plan.rowsPerPage;
    const std::size_t lastPageRows =
        rest == 0 ? plan.firstPageRows : rest - (plan.pages - 2) * plan.rowsPerPage;
    const double lastTableTop = plan.pages == 1 ? plan.tableTopOnFirstPage : margin;
    const double lastTableBottom =
        lastTableTop + sheetHeaderHeight + static_cast<double>(lastPageRows) * sheetRowHeight;
    // The 16 is the gap between table and notes and must equal the one used in painting. In the
    // example the table ends at 42 + 26 + 26 * 13 = 406, which leaves 359.89 points, so the notes
    // stay on that page.
    plan.notesOnNewPage = bottom - lastTableBottom - 16 < sheetNotesLeast;
    if (plan.notesOnNewPage) {
        // Must come after lastPageRows, whose formula counts table pages only, and before the
        // first footer, which prints the total.
        ++plan.pages;
    }

    const std::size_t columnCount = content.chart.columns.size();
    // The sensor columns share equally what the two fixed columns leave, 511.276 - 28 - 56 =
    // 427.276 points. Five columns get about 85 points each; with none, the test avoids a division
    // by zero.
    const double valueWidth = columnCount == 0
                                  ? 0
                                  : (width - sheetNumberColumnWidth - sheetTimeColumnWidth) /
                                        static_cast<double>(columnCount);
    // Paints the header and `count` rows from index `first`, and returns the y below the last row,
    // where the notes can follow. A count of 0 leaves just the header and the closing line.
    const auto paintTable = [&](double top, std::size_t first, std::size_t count) {
        painter.setPen(QPen(rule, 0.6));
        painter.setBrush(qColor(palette_.surfaceMuted));
        painter.drawRect(QRectF(margin, top, width, sheetHeaderHeight));
        painter.setBrush(Qt::NoBrush);
        painter.setFont(cellHeadFont);
        painter.setPen(ink);
        const QFontMetricsF metrics(cellHeadFont);
        const auto headCell = [&](double left, double cellWidth, const QString& text) {
            const QRectF box(left + 2, top + 1, cellWidth - 4, sheetHeaderHeight - 2);
            QString shown = text;
            // Two lines at most; what does not fit is elided.
            if (metrics.boundingRect(box, Qt::TextWordWrap, text).height() > box.height()) {
                // Cut to 1.8 cell widths rather than 2, because wrapping at a word can leave the
                // first line short. A cell 85 points wide gets at most 153 points of text.
                shown = metrics.elidedText(text, Qt::ElideRight, cellWidth * 1.8);
            }
            painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, shown);
        };
        headCell(margin, sheetNumberColumnWidth, QStringLiteral("#"));
        headCell(margin + sheetNumberColumnWidth, sheetTimeColumnWidth, qs(l10n_.timeHeader));
        for (std::size_t c = 0; c < columnCount; ++c) {
            headCell(margin + sheetNumberColumnWidth + sheetTimeColumnWidth +
                         valueWidth * static_cast<double>(c),
                     valueWidth, qs(chartColumnLabel(l10n_, content.chart.columns[c])));
        }
        painter.setFont(cellFont);
        double rowTop = top + sheetHeaderHeight;
        for (std::size_t i = first; i < first + count; ++i) {
            const SnapshotRecord& record = content.chart.records[i];
            // Counted from the first row on the page, so each page begins with a plain row. The
            // printed number uses i instead and runs on through the whole table.
            if ((i - first) % 2 == 1) {
                painter.fillRect(QRectF(margin, rowTop, width, sheetRowHeight),
                                 withAlpha(qColor(palette_.surfaceMuted), 0.7));
            }
            painter.setPen(muted);
            painter.drawText(QRectF(margin, rowTop, sheetNumberColumnWidth - 4, sheetRowHeight),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
            painter.setPen(ink);
            painter.drawText(QRectF(margin + sheetNumberColumnWidth, rowTop, sheetTimeColumnWidth,
                                    sheetRowHeight),
                             Qt::AlignCenter, qs(sheetClock(record.time)));
            for (std::size_t c = 0; c < columnCount; ++c) {
                painter.drawText(QRectF(margin + sheetNumberColumnWidth + sheetTimeColumnWidth +
                                            valueWidth * static_cast<double>(c),
                                        rowTop, valueWidth - 6, sheetRowHeight),
                                 Qt::AlignRight | Qt::AlignVCenter,
                                 qs(sheetCell(record, content.chart.columns[c])));
            }
            rowTop += sheetRowHeight;
        }
        painter.setPen(QPen(rule, 0.6));
        painter.drawLine(QPointF(margin, rowTop), QPointF(margin + width, rowTop));
        return rowTop;
    };
    // `page` counts from zero. Call it once for each page, before newPage leaves that page, and
    // only when plan.pages is final.
    const auto paintFooter = [&](std::size_t page) {
        painter.setFont(cellFont);
        painter.setPen(muted);
        const QRectF box(margin, pageHeight - margin - sheetFooterHeight + 6, width,
                         sheetFooterHeight);
        painter.drawText(
            box, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(cellFont).elidedText(qs(content.title), Qt::ElideRight, width * 0.6));
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                         qs(l10n_.labSheetPage(page + 1, plan.pages)));
    };
    // Draws lines down to `bottom`, so the notes take whatever room is left. The plan has made
    // sure of at least 96 points when they share the table's page.
    const auto paintNotes = [&](double top) {
        painter.setFont(headingFont);
        painter.setPen(ink);
        painter.drawText(QRectF(margin, top, width, QFontMetricsF(headingFont).height()),
                         Qt::AlignLeft | Qt::AlignVCenter, qs(l10n_.labSheetNotes));
        painter.setPen(QPen(rule, 0.8));
        for (double line = top + QFontMetricsF(headingFont).height() + sheetNoteLineGap;
             line <= bottom; line += sheetNoteLineGap) {
            painter.drawLine(QPointF(margin, line), QPointF(margin + width, line));
        }
    };

    // Page one.
    paintHead();
    painter.setFont(bodyFont);
    painter.setPen(muted);
    painter.drawText(dateBox, Qt::AlignLeft | Qt::AlignVCenter, dateLine);
    painter.drawText(sensorBox, Qt::TextWordWrap, sensorLine);
    // The chart's shift and scale must not reach the texts painted after it, so both are undone by
    // the restore.
    painter.save();
    painter.translate(chartBox.topLeft());
    // 511.276 / 820 is about 0.62. The height is divided by the same scale, so the chart is laid
    // out about 401 units high and comes out at 250 points.
    const double scale = chartBox.width() / sheetChartLayoutWidth;
    painter.scale(scale, scale);
    RecordChartPainter(palette_, l10n_, RecordChartPainter::Target::document)
        .paint(painter, QRectF(0, 0, sheetChartLayoutWidth, chartBox.height() / scale),
               content.chart);
    painter.restore();
    if (!fitLines.empty()) {
        painter.setFont(headingFont);
        painter.setPen(ink);
        painter.drawText(QRectF(margin, fitTop, width, QFontMetricsF(headingFont).height()),
                         Qt::AlignLeft | Qt::AlignVCenter, qs(l10n_.labSheetFit));
        painter.setFont(bodyFont);
        double line = fitTop + QFontMetricsF(headingFont).height() + 4;
        for (const QString& text : fitLines) {
            painter.drawText(QRectF(margin, line, width, bodyLine),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetricsF(bodyFont).elidedText(text, Qt::ElideRight, width));
            line += bodyLine;
        }
    }
    painter.setFont(headingFont);
    painter.setPen(ink);
    painter.drawText(
        QRectF(margin, plan.tableTopOnFirstPage - QFontMetricsF(headingFont).height() - 4, width,
               QFontMetricsF(headingFont).height()),
        Qt::AlignLeft | Qt::AlignVCenter, qs(l10n_.labSheetRows));
    double tableEnd = paintTable(plan.tableTopOnFirstPage, 0, plan.firstPageRows);
    std::size_t next = plan.firstPageRows;
    std::size_t page = 0;
    // Each pass closes the current page with its footer before it opens the next. As rowsPerPage
    // is at least 1, `next` is sure to reach `rows`; with all rows on page one the loop does not
    // run.
    while (next < rows) {
        paintFooter(page);
        if (!writer.newPage()) {
            return {};
        }
        ++page;
        const std::size_t count = std::min(plan.rowsPerPage, rows - next);
        tableEnd = paintTable(margin, next, count);
        next += count;
    }
    if (plan.notesOnNewPage) {
        paintFooter(page);
        if (!writer.newPage()) {
            return {};
        }
        ++page;
        // Cancels the gap added below, so that the notes begin exactly at the top margin.
        tableEnd = margin - 16;
    }
    paintNotes(tableEnd + 16);
    paintFooter(page);
    // Ending the painting writes the rest of the PDF into the buffer, so `bytes` is a complete
    // document only after this has succeeded.
    if (!painter.end()) {
        return {};
    }
    return bytes;
}

}  // namespace quorvel
