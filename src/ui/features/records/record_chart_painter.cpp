/*
 * Draws recorded rows with QPainter, either as stacked panels over time or as one column against
 * another with its fit and residuals. paint() empties the caller's layout and picks one of the two
 * drawings, or a message when there is nothing to plot. Both drawings lay the chart out with a
 * guessed margin, measure the tick labels, lay it out again and only then draw. The mappings from
 * data to pixels that place lines and dots also go into the layout, along with the legend's
 * entries, so that the caller can tell what lies under a position.
 */
#include "ui/features/records/record_chart_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <variant>

#include "data/export/csv_text.h"
#include "data/export/local_time.h"
#include "l10n/display_texts.h"
#include "ui/features/records/logic/chart_value.h"
#include "ui/features/records/logic/fit_text.h"
#include "ui/features/records/logic/series_palette.h"
#include "ui/features/records/logic/time_chart.h"
#include "ui/features/records/logic/xy_chart.h"
#include "ui/logic/argb.h"
#include "ui/logic/sensor_color.h"
#include "ui/shell/app_font.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
namespace {

// Around the plot: the gap between a tick label and the axis, between the tick labels and the
// axis title, and above the top tick so that its label fits.
constexpr double labelGap = 6;
constexpr double titleGap = 4;
constexpr double topInset = 8;
constexpr double panelGap = 18;
// The length of the sample line in a legend entry, and the space from one entry to the next.
constexpr double legendSwatch = 22;
constexpr double legendSpacing = 20;
// Also the amount by which clip rectangles are widened where dots are drawn, so that a dot on the
// plot's edge is not cut in half.
constexpr double pointRadius = 3.5;
// Below this height the XY plot's figures shrink to one line.
constexpr double compactHeight = 300;
// The residuals' strip: its share of the plot's height within bounds, and its gap to the plot.
constexpr double residualShare = 0.22;
// The bounds on that share: a plot 100 high would give 22 and gets 44, one 700 high would give 154
// and gets 140.
constexpr double residualLeast = 44;
constexpr double residualMost = 140;
constexpr double residualGap = 10;
// Up to this many rows every point of a line also gets a dot.
constexpr std::size_t dottedRows = 40;

QRectF toRect(const PlotRect& plot) {
    return {plot.left, plot.top, plot.width, plot.height};
}

QPointF toPointF(const ChartPoint& point) {
    return {point.x, point.y};
}

PlotRect toPlot(const QRectF& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

// The line's pattern is a second cue beside its colour, in column order. Flat ends and bevelled
// corners stroke in half the time of round ones, which a line of thousands of rows notices; the
// dots are therefore a pen's width long.
QPen seriesPen(QColor color, std::size_t column) {
    QPen pen(color, 2);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);
    // The patterns repeat after four columns, so column 5 is dashed like column 1 and only the
    // colour tells them apart. Qt counts dashes in pen widths: {5, 3} with a pen of 2 is 10 on and
    // 6 off. Setting a pattern also turns the pen's style into CustomDashLine, which paintLine()
    // tests for.
    switch (column % 4) {
        case 1:
            pen.setDashPattern({5, 3});
            break;
        case 2:
            pen.setDashPattern({1, 2});
            break;
        case 3:
            pen.setDashPattern({6, 2, 1, 2});
            break;
        default:
            break;
    }
    return pen;
}

// A long line in short pieces: the rasterizer fills a stroke's outline as one polygon, and a
// dense line's outline crosses itself thousands of times, which costs far more than the same
// strokes cut up. Each piece carries on the dash pattern where the one before left off.
void paintLine(QPainter& painter, const QPolygonF& line, QPen pen) {
    // Counted in segments; a piece has one point more.
    constexpr qsizetype piece = 48;
    double patternLength = 0;
    for (const double dash : pen.dashPattern()) {
        patternLength += dash;
    }
    const bool dashed = pen.style() == Qt::CustomDashLine && patternLength > 0;
    double offset = 0;
    // A line of 100 points is cut at 0, 48 and 96 into pieces of 49, 49 and 4 points. Neighbours
    // share the point at the cut, so no gap opens between them. A line of one point has no segment
    // and draws nothing here.
    for (qsizetype start = 0; start + 1 < line.size(); start += piece) {
        const qsizetype count = std::min(piece + 1, line.size() - start);
        if (dashed) {
            pen.setDashOffset(offset);
            painter.setPen(pen);
            for (qsizetype i = start + 1; i < start + count; ++i) {
                // Dash offsets are in pen widths like the pattern itself, so the length in pixels
                // is divided by the width.
                offset += QLineF(line[i - 1], line[i]).length() / pen.widthF();
            }
            // Only the place within the pattern matters: {5, 3} adds up to 8, so an offset of 29
            // becomes 5, the start of the gap. This also keeps the number small on long lines.
            offset = std::fmod(offset, patternLength);
        } else if (start == 0) {
            // A pen without dashes is the same for the whole line, so it is set once, with the
            // first piece.
            painter.setPen(pen);
        }
        painter.drawPolyline(line.constData() + start, static_cast<int>(count));
    }
}

double widestLabel(const QFontMetricsF& metrics, const ChartAxis& axis) {
    double widest = 0;
    for (const double tick : axis.ticks()) {
        widest = std::max(widest, metrics.horizontalAdvance(qs(axis.label(tick))));
    }
    return widest;
}

// Grid lines at the ticks, the axis lines on the left and at the bottom, and the y tick labels.
void paintFrame(QPainter& painter, const ChartMapping& mapping, const AppPalette& palette,
                const QFont& font) {
    const QRectF plot = toRect(mapping.area);
    // The grid goes first, so that the axis lines drawn after it stay on top where the two
    // coincide.
    painter.setPen(QPen(qColor(palette.border), 1));
    for (const double tick : mapping.y.ticks()) {
        // Only the pixel's y is used; the x merely completes the point.
        const double y = mapping.toPixel({mapping.x.min, tick}).y;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    for (const double tick : mapping.x.ticks()) {
        const double x = mapping.toPixel({tick, mapping.y.min}).x;
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    painter.setPen(QPen(withAlpha(qColor(palette.textMuted), 0.8), 1));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.setFont(font);
    painter.setPen(qColor(palette.textMuted));
    const QFontMetricsF metrics(font);
    for (const double tick : mapping.y.ticks()) {
        const double y = mapping.toPixel({mapping.x.min, tick}).y;
        // The box ends one label gap left of the axis and its text is aligned right, so that
        // labels of different lengths end at the same place. Its height is centred on the tick.
        const QRectF box(plot.left() - labelGap - 200, y - metrics.height() / 2, 200,
                         metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, qs(mapping.y.label(tick)));
    }
}

// Kept apart from paintFrame() because frames stacked above one another share their x axis, and
// the labels belong under the lowest one alone.
void paintXLabels(QPainter& painter, const ChartMapping& mapping, const AppPalette& palette,
                  const QFont& font) {
    painter.setFont(font);
    painter.setPen(qColor(palette.textMuted));
    const QFontMetricsF metrics(font);
    for (const double tick : mapping.x.ticks()) {
        const double x = mapping.toPixel({tick, mapping.y.min}).x;
        // Centred on the tick, so the label of a tick at the plot's edge reaches past that edge by
        // half its width. The callers keep room for this on the right.
        const QRectF box(x - 100, mapping.area.bottom() + labelGap, 200, metrics.height());
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, qs(mapping.x.label(tick)));
    }
}

// A title up the left side of `plot`, centred on it.
void paintVerticalTitle(QPainter& painter, const QRectF& plot, double x, const QString& title,
                        const QFont& font, const QColor& color) {
    const QFontMetricsF metrics(font);
    // The title runs along the plot's height once it is turned, so that height is the length it
    // has to fit.
    const QString shown = metrics.elidedText(title, Qt::ElideRight, plot.height());
    painter.save();
    // After the turn by -90 degrees, the local x axis points up the page and the local y axis to
    // the right. The text box begins at -ascent, which cancels the ascent added here and puts the
    // title's left edge at `x`. The origin lies at the plot's middle, so the box runs half the
    // height either way.
    painter.translate(x + metrics.ascent(), plot.center().y());
    painter.rotate(-90);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(-plot.height() / 2, -metrics.ascent(), plot.height(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, shown);
    painter.restore();
}

// Round dots stamped from one small picture drawn once: thousands of them stay cheap.
void paintDots(QPainter& painter, const QPolygonF& points, const QColor& color) {
    if (points.isEmpty()) {
        return;
    }
    // A document keeps them vector, so that they print sharp.
    if (painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Pdf) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        for (const QPointF& point : points) {
            painter.drawEllipse(point, pointRadius, pointRadius);
        }
        painter.restore();
        return;
    }
    // Screens with a higher pixel ratio need a larger stamp to stay sharp. The side is the dot's
    // diameter plus 2 for the softened edge: (7 + 2) * 1 = 9 pixels at a ratio of 1, and 18 at 2.
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    const int side = static_cast<int>(std::ceil((2 * pointRadius + 2) * ratio));
    QImage dot(side, side, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    {
        // The block ends this painter before the picture is changed and drawn below, as an image
        // should not be used while a painter is still open on it.
        QPainter stamp(&dot);
        stamp.setRenderHint(QPainter::Antialiasing);
        stamp.setPen(Qt::NoPen);
        stamp.setBrush(color);
        stamp.drawEllipse(QPointF(side / 2.0, side / 2.0), pointRadius * ratio,
                          pointRadius * ratio);
    }
    // Set only after the stamp is drawn: the stamp's coordinates are already multiplied by the
    // ratio, and a ratio set earlier would scale them a second time.
    dot.setDevicePixelRatio(ratio);
    // Half the stamp's side in the target's units, 18 / 2 / 2 = 4.5 at a ratio of 2, so that the
    // dot's middle and not its corner lands on the point.
    const QPointF centre(side / ratio / 2, side / ratio / 2);
    for (const QPointF& point : points) {
        painter.drawImage(point - centre, dot);
    }
}

}  // namespace

// The callers index the result by column, so the colours have to come back one per column and in
// column order.
std::vector<QColor> columnColors(const std::vector<SnapshotEntry>& columns,
                                 const AppPalette& palette) {
    std::vector<std::uint32_t> own;
    own.reserve(columns.size());
    for (const SnapshotEntry& column : columns) {
        own.push_back(sensorColor(channelKindFromId(column.channelKindId), palette));
    }
    std::vector<QColor> colors;
    for (const std::uint32_t color : seriesColors(own, isDarkColor(palette.surface))) {
        colors.push_back(qColor(color));
    }
    return colors;
}

std::vector<std::string> pointReadingLines(const AppTexts& l10n,
                                           const std::vector<SnapshotRecord>& records,
                                           const std::vector<SnapshotEntry>& columns,
                                           std::size_t row) {
    // `row` must be an existing row: at() throws std::out_of_range otherwise. Past this line there
    // is at least one row, so front() below is valid as well.
    const SnapshotRecord& record = records.at(row);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(record.time - records.front().time);
    // Rows are counted from 1 for the reader, and the time in brackets counts from the first row.
    // This line has to stay first, because RecordChart::paintReading() sets the first line off by
    // its colour.
    std::vector<std::string> lines{l10n.chartRow(row + 1) + " · " +
                                   formatTimestamp(toLocalDateTime(record.time)).substr(11, 8) +
                                   " (" + secondsNumber(elapsed) + " s)"};
    for (const SnapshotEntry& column : columns) {
        const std::string key = column.columnKey();
        // Values are found by column key and not by position, as a row need not hold an entry for
        // every column. A column missing from this row adds no line, so the number of lines can
        // differ from row to row.
        for (const SnapshotEntry& entry : record.entries) {
            if (entry.columnKey() == key) {
                std::string value = csvValueCell(entry.value, entry.decimals);
                if (!column.unitSymbol.empty()) {
                    value += " " + column.unitSymbol;
                }
                lines.push_back(snapshotColumnLabel(l10n, column) + "  " + value);
            }
        }
    }
    return lines;
}

std::string_view fitRefusalText(const AppTexts& l10n, LineFitRefusal refusal) {
    switch (refusal) {
        case LineFitRefusal::tooFewPoints:
            return l10n.fitNeedsTwoPoints;
        case LineFitRefusal::allXEqual:
            return l10n.fitNeedsDifferentX;
        case LineFitRefusal::allXZero:
            return l10n.fitNeedsNonZeroX;
    }
    // Reached only with a value outside the enumerators; it gives that path a result too.
    return l10n.fitNeedsTwoPoints;
}

std::string chartColumnLabel(const AppTexts& l10n, const SnapshotEntry& column) {
    std::string label = snapshotColumnLabel(l10n, column);
    if (!column.unitSymbol.empty()) {
        label += " (" + column.unitSymbol + ")";
    }
    return label;
}

QFont RecordChartPainter::font(TextStyleRole role) const {
    QFont made = textFont(role);
    if (target_ == Target::document) {
        // Shaped Latin text takes the CJK font's proportional digits, which have no character
        // of their own: a document's figures would then not copy or search.
        made.setStyleStrategy(QFont::PreferNoShaping);
    }
    return made;
}

void RecordChartPainter::paint(QPainter& painter, const QRectF& area,
                               const RecordChartContent& content, RecordChartLayout* layout) const {
    RecordChartLayout unused;
    // Without a layout from the caller the positions go into a local one, so that the drawing code
    // can write them without testing for null.
    RecordChartLayout& laidOut = layout != nullptr ? *layout : unused;
    // Emptied before the choice below, so that a chart without rows leaves no old legend entry or
    // mapping to be hit.
    laidOut = {};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (content.records.empty() || content.columns.empty()) {
        painter.setFont(font(TextStyleRole::bodyMedium));
        painter.setPen(qColor(palette_.textMuted));
        painter.drawText(area, Qt::AlignCenter, qs(l10n_.noRecordsYet));
    } else if (content.kind == RecordChartKind::overTime) {
        paintOverTime(painter, area, content, laidOut);
    } else {
        paintXy(painter, area, content, laidOut);
    }
    painter.restore();
}

void RecordChartPainter::paintOverTime(QPainter& painter, const QRectF& area,
                                       const RecordChartContent& content,
                                       RecordChartLayout& laidOut) const {
    const QFont legendFont = font(TextStyleRole::labelMedium);
    const QFont tickFont = font(TextStyleRole::bodySmall);
    const QFont titleFont = font(TextStyleRole::labelMedium);
    const QFontMetricsF legendMetrics(legendFont);
    const QFontMetricsF tickMetrics(tickFont);
    const QFontMetricsF titleMetrics(titleFont);
    const std::vector<QColor> colors = columnColors(content.columns, palette_);
    // One pen per column, used for both the legend and the lines, so that a swatch shows the same
    // colour and dashes as its series.
    std::vector<QPen> pens;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        pens.push_back(seriesPen(colors[i], i));
    }

    // The legend flows over as many lines as it needs.
    const double lineHeight = legendMetrics.height() + 6;
    double x = area.left();
    double y = area.top();
    painter.setFont(legendFont);
    const auto hidden = [&content](std::size_t column) {
        return std::find(content.hiddenKeys.begin(), content.hiddenKeys.end(),
                         content.columns[column].columnKey()) != content.hiddenKeys.end();
    };
    for (std::size_t i = 0; i < content.columns.size(); ++i) {
        const QString label = qs(chartColumnLabel(l10n_, content.columns[i]));
        // Capped at the area's width, so that a very long label is shortened instead of running
        // out of the chart.
        const double width =
            std::min(legendSwatch + 6 + legendMetrics.horizontalAdvance(label), area.width());
        // An entry that would cross the right edge moves to the next line: in an area from 0 to
        // 400, one that starts at 300 and is 150 wide would end at 450. The first entry of a line
        // never moves, which would only leave an empty line behind.
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            y += lineHeight;
        }
        const double middle = y + lineHeight / 2;
        // A hidden series keeps a faint entry, to be shown again.
        const bool shown = !hidden(i);
        // A copy, so that fading the swatch leaves the pen for the series itself at full strength.
        QPen swatch = pens[i];
        swatch.setColor(withAlpha(swatch.color(), shown ? 1 : 0.3));
        painter.setPen(swatch);
        painter.drawLine(QPointF(x + 1, middle), QPointF(x + legendSwatch - 1, middle));
        painter.setPen(qColor(shown ? palette_.textPrimary : palette_.textMuted));
        const QRectF text(x + legendSwatch + 6, y, width - legendSwatch - 6, lineHeight);
        QFont entryFont = legendFont;
        entryFont.setStrikeOut(!shown);
        painter.setFont(entryFont);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         legendMetrics.elidedText(label, Qt::ElideRight, text.width()));
        // The area covers swatch and label together, and the index ties it to its column, so that
        // a click anywhere on the entry can be traced back.
        laidOut.legend.push_back({QRectF(x, y, width, lineHeight), i});
        x += width + legendSpacing;
    }
    const double legendBottom = y + lineHeight + 10;

    // Lay out once to learn the tick labels' width, then again with room for them.
    const double bottomRoom = labelGap + tickMetrics.height() + titleGap + titleMetrics.height();
    const double unitRoom = titleMetrics.height() + titleGap;
    QRectF plot(area.left(), legendBottom + topInset, area.width(),
                area.bottom() - legendBottom - topInset - bottomRoom);
    const auto layout = [&](double leftRoom) {
        // The last time label is centred on its tick and may stick out by half its width, so half
        // of four digits is kept free on the right.
        const QRectF room =
            plot.adjusted(leftRoom, 0, -tickMetrics.horizontalAdvance("0000") / 2, 0);
        return layoutTimeChart(content.records, content.columns, toPlot(room), panelGap);
    };
    // The margin of this first layout is a guess, and only its tick labels are used. The second
    // one changes the plot's width but not its height.
    TimeChart chart = layout(unitRoom + labelGap + tickMetrics.horizontalAdvance("00.00"));
    double widest = 0;
    for (const TimePanel& panel : chart.panels) {
        widest = std::max(widest, widestLabel(tickMetrics, panel.mapping.y));
    }
    chart = layout(unitRoom + labelGap + widest);

    for (const TimePanel& panel : chart.panels) {
        paintFrame(painter, panel.mapping, palette_, tickFont);
        paintVerticalTitle(painter, toRect(panel.mapping.area), area.left(), qs(panel.unit),
                           titleFont, qColor(palette_.textMuted));
        painter.save();
        // The clip is wider than the panel by a dot's radius, so that points at the very edge stay
        // whole.
        painter.setClipRect(toRect(panel.mapping.area)
                                .adjusted(-pointRadius, -pointRadius, pointRadius, pointRadius));
        for (const std::size_t index : panel.series) {
            const ChartSeries& series = chart.series[index];
            // The layout is not told which series are hidden, so a hidden one still counts towards
            // its panel's axis. The scales thus stay put when a series is switched off and on.
            if (hidden(series.column)) {
                continue;
            }
            const QPen& pen = pens[series.column];
            // Every run is a line of its own, so that a missing value leaves a gap instead of
            // being bridged.
            for (const std::vector<ChartPoint>& run : series.runs) {
                // The points go to pixels before they are thinned, since the thinning is about
                // columns of pixels and not about seconds.
                std::vector<ChartPoint> pixels;
                pixels.reserve(run.size());
                for (const ChartPoint& point : run) {
                    pixels.push_back(panel.mapping.toPixel(point));
                }
                QPolygonF line;
                for (const ChartPoint& pixel : thinToPixelColumns(pixels)) {
                    line.append(toPointF(pixel));
                }
                paintLine(painter, line, pen);
                // A run of a single value has no segment, so paintLine() leaves nothing of it;
                // without a dot it would not be seen at all. Otherwise dots appear only while
                // there are 40 rows or fewer.
                if (run.size() == 1 || content.records.size() <= dottedRows) {
                    paintDots(painter, line, pen.color());
                }
            }
        }
        painter.restore();
        // Pushed in the order of the panels from top to bottom. RecordChart::rowAt() depends on
        // it, taking the first mapping as the top of the stack and the last as its bottom.
        laidOut.mappings.push_back(panel.mapping);
    }
    // The row is checked against these records before use, since it is the caller's number. The
    // reading is drawn after the panels, so that its marks lie over the lines.
    if (content.readRow && *content.readRow < content.records.size() && !chart.panels.empty()) {
        const SnapshotRecord& row = content.records[*content.readRow];
        // Seconds since the first row, the same zero as the series have, so that the mark falls on
        // their points.
        const double seconds =
            std::chrono::duration<double>(row.time - content.records.front().time).count();
        // Only x is wanted, so the 0 for y is a filler. The panels share the time axis, and the
        // first one's x holds for them all.
        const double at = chart.panels.front().mapping.toPixel({seconds, 0}).x;
        painter.setPen(QPen(withAlpha(qColor(palette_.textPrimary), 0.5), 1));
        // A single line from the top of the first panel to the bottom of the last, across the gaps
        // between them.
        painter.drawLine(QPointF(at, chart.panels.front().mapping.area.top),
                         QPointF(at, chart.panels.back().mapping.area.bottom()));
        for (const TimePanel& panel : chart.panels) {
            for (const std::size_t index : panel.series) {
                const std::size_t columnIndex = chart.series[index].column;
                const std::optional<double> value =
                    chartValue(row, content.columns[columnIndex].columnKey());
                // A column without a value in this row gets no ring, and neither does a hidden
                // one, whose ring would float without a line.
                if (value && !hidden(columnIndex)) {
                    paintReadingRing(painter, toPointF(panel.mapping.toPixel({seconds, *value})),
                                     pens[columnIndex].color());
                }
            }
        }
    }
    if (!chart.panels.empty()) {
        const ChartMapping& bottom = chart.panels.back().mapping;
        // The time axis is labelled once, under the lowest panel, as the panels above share it.
        paintXLabels(painter, bottom, palette_, tickFont);
        painter.setFont(titleFont);
        painter.setPen(qColor(palette_.textMuted));
        painter.drawText(QRectF(bottom.area.left,
                                bottom.area.bottom() + labelGap + tickMetrics.height() + titleGap,
                                bottom.area.width, titleMetrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop,
                         qs(std::string(l10n_.timeHeader) + " (s)"));
    }
}

void RecordChartPainter::paintReadingRing(QPainter& painter, const QPointF& at,
                                          const QColor& color) const {
    painter.save();
    // Filled with the surface's colour, so that the ring covers the line and dot beneath it and
    // stands out among crowded points.
    painter.setBrush(qColor(palette_.surface));
    painter.setPen(QPen(color, 2.5));
    painter.drawEllipse(at, pointRadius + 3, pointRadius + 3);
    painter.restore();
}

void RecordChartPainter::paintXy(QPainter& painter, const QRectF& area,
                                 const RecordChartContent& content,
                                 RecordChartLayout& laidOut) const {
    // Returns null for a key that is not among the columns, and the uses below allow for that. The
    // pointer leads into `content.columns`, which lets it be turned back into an index for the
    // colour.
    const auto column = [&content](const std::string& key) -> const SnapshotEntry* {
        const auto found = std::find_if(
            content.columns.begin(), content.columns.end(),
            [&key](const SnapshotEntry& candidate) { return candidate.columnKey() == key; });
        return found == content.columns.end() ? nullptr : &*found;
    };
    const SnapshotEntry* xColumn = column(content.xKey);
    const SnapshotEntry* yColumn = column(content.yKey);
    const QFont equationFont = font(TextStyleRole::titleSmall);
    const QFont figuresFont = font(TextStyleRole::bodySmall);
    const QFont tickFont = font(TextStyleRole::bodySmall);
    const QFont titleFont = font(TextStyleRole::labelMedium);
    const QFontMetricsF equationMetrics(equationFont);
    const QFontMetricsF figuresMetrics(figuresFont);
    const QFontMetricsF tickMetrics(tickFont);
    const QFontMetricsF titleMetrics(titleFont);
    const std::string xUnit = xColumn != nullptr ? xColumn->unitSymbol : std::string();
    const std::string yUnit = yColumn != nullptr ? yColumn->unitSymbol : std::string();

    // The fit's figures above the plot, or why there is no line; a low chart keeps the equation
    // and R² alone, on one line.
    const bool compact = area.height() < compactHeight;
    // With an equation 20 high and figures 16 high the block takes 20 + 4 + 16 = 40, or 20 on a
    // low chart.
    const double blockHeight =
        equationMetrics.height() + (compact ? 0 : 4 + figuresMetrics.height());
    const double plotTop = area.top() + blockHeight + 12 + topInset;
    // A low chart leaves out the x axis's title: the chooser above names the column.
    const double bottomRoom =
        labelGap + tickMetrics.height() + (compact ? 0 : titleGap + titleMetrics.height());
    const double leftTitleRoom = titleMetrics.height() + titleGap;
    const double rightRoom = tickMetrics.horizontalAdvance("0000") / 2;
    // `stripRoom` is taken off the plot's height at the bottom, so that the axis labels can move
    // down under the strip without leaving the area.
    const auto layout = [&](double leftRoom, double stripRoom) {
        return layoutXyChart(
            content.records, content.xKey, content.yKey,
            toPlot(QRectF(area.left() + leftRoom, plotTop, area.width() - leftRoom - rightRoom,
                          area.bottom() - plotTop - bottomRoom - stripRoom)),
            content.fitModel);
    };
    // Laid out without a strip first, because only this layout tells whether there is a fit, how
    // wide the labels are and how high the plot could be.
    XyChart chart = layout(leftTitleRoom + labelGap + tickMetrics.horizontalAdvance("00.00"), 0);
    // A chart with room for it shows the fit's residuals in a strip under the plot, on its x axis.
    const auto* fitted = std::get_if<LineFit>(&chart.fit);
    const double stripHeight =
        compact || fitted == nullptr
            ? 0
            : std::clamp(chart.mapping.area.height * residualShare, residualLeast, residualMost);
    // The strip's height comes from the plot as it was without one: a plot 300 high gives a strip
    // of 66, and with the gap of 10 it gives up 76 and keeps 224.
    const double stripRoom = stripHeight > 0 ? stripHeight + residualGap : 0;
    double widest = widestLabel(tickMetrics, chart.mapping.y);
    // The strip's y labels stand in the same left margin as the plot's, so the wider of the two
    // sets decides. An empty rectangle will do for measuring, since the residuals' y axis follows
    // from their values and not from the strip's size.
    if (fitted != nullptr) {
        widest = std::max(
            widest,
            widestLabel(tickMetrics,
                        layoutResiduals(chart.points, *fitted, chart.mapping.x, {}).mapping.y));
    }
    chart = layout(leftTitleRoom + labelGap + widest, stripRoom);
    std::optional<ResidualStrip> strip;
    // Fetched again from the new layout, for the reason given above.
    if (const auto* fit = std::get_if<LineFit>(&chart.fit); fit != nullptr && stripHeight > 0) {
        const PlotRect& above = chart.mapping.area;
        // The same left edge, width and x axis as the plot, so that a residual stands straight
        // below its point.
        strip =
            layoutResiduals(chart.points, *fit, chart.mapping.x,
                            {above.left, above.bottom() + residualGap, above.width, stripHeight});
    }

    const QRectF block(area.left(), area.top(), area.width(), blockHeight);
    if (const auto* fit = std::get_if<LineFit>(&chart.fit)) {
        const FitTexts texts = fitTexts(*fit, xUnit, yUnit);
        painter.setFont(equationFont);
        painter.setPen(qColor(palette_.textPrimary));
        // On a low chart R² joins the equation, because the line of figures that otherwise holds
        // it is left out.
        const QString equation =
            qs(compact ? texts.equation + " · " + texts.rSquared
                       : std::string(l10n_.leastSquaresFit) + "  " + texts.equation);
        painter.drawText(QRectF(block.left(), block.top(), block.width(), equationMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         equationMetrics.elidedText(equation, Qt::ElideRight, block.width()));
        if (!compact) {
            std::string figures = l10n_.fitSlope(texts.slope);
            // A line through the origin has no intercept of its own to report.
            if (fit->model == LineFitModel::free) {
                figures += " · " + l10n_.fitIntercept(texts.intercept);
            }
            figures += " · " + texts.rSquared + " · " + l10n_.fitPoints(fit->points);
            painter.setFont(figuresFont);
            painter.setPen(qColor(palette_.textMuted));
            // Measured up from the block's bottom, which leaves the 4 of spacing between the two
            // lines of text.
            painter.drawText(QRectF(block.left(), block.bottom() - figuresMetrics.height(),
                                    block.width(), figuresMetrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             figuresMetrics.elidedText(qs(figures), Qt::ElideRight, block.width()));
        }
    } else {
        painter.setFont(equationFont);
        painter.setPen(qColor(palette_.textMuted));
        painter.drawText(block, Qt::AlignLeft | Qt::AlignVCenter,
                         equationMetrics.elidedText(
                             qs(fitRefusalText(l10n_, std::get<LineFitRefusal>(chart.fit))),
                             Qt::ElideRight, block.width()));
    }

    const ChartMapping& mapping = chart.mapping;
    const QRectF plot = toRect(mapping.area);
    paintFrame(painter, mapping, palette_, tickFont);
    // The labels and the title of the x axis go under whichever is lowest, the strip when there is
    // one and otherwise the plot.
    const ChartMapping& lowest = strip ? strip->mapping : mapping;
    paintXLabels(painter, lowest, palette_, tickFont);
    painter.setFont(titleFont);
    painter.setPen(qColor(palette_.textMuted));
    if (xColumn != nullptr && !compact) {
        painter.drawText(
            QRectF(plot.left(), lowest.area.bottom() + labelGap + tickMetrics.height() + titleGap,
                   plot.width(), titleMetrics.height()),
            Qt::AlignHCenter | Qt::AlignTop,
            titleMetrics.elidedText(qs(chartColumnLabel(l10n_, *xColumn)), Qt::ElideRight,
                                    plot.width()));
    }
    if (yColumn != nullptr) {
        paintVerticalTitle(painter, plot, area.left(), qs(chartColumnLabel(l10n_, *yColumn)),
                           titleFont, qColor(palette_.textMuted));
    }

    painter.save();
    if (const auto* fit = std::get_if<LineFit>(&chart.fit)) {
        // Across the whole x axis, cut where it leaves the plot.
        painter.setClipRect(plot);
        QPen line(withAlpha(qColor(palette_.textPrimary), 0.7), 2);
        line.setCapStyle(Qt::RoundCap);
        painter.setPen(line);
        // The two ends of the axis are enough for a straight line. Their y values may lie far
        // outside the y axis, and the clip cuts the line at the plot's edge.
        painter.drawLine(toPointF(mapping.toPixel({mapping.x.min, fit->at(mapping.x.min)})),
                         toPointF(mapping.toPixel({mapping.x.max, fit->at(mapping.x.max)})));
    }
    // Replaces the clip set for the line, as setClipRect() does by default, so that dots on the
    // edge are drawn whole.
    painter.setClipRect(plot.adjusted(-pointRadius, -pointRadius, pointRadius, pointRadius));
    QColor pointColor = qColor(palette_.accentPrimary);
    if (yColumn != nullptr) {
        // The pointer difference is the column's index, which gives the points the colour that the
        // same column has over time. Without a y column the accent colour set above stays.
        pointColor = columnColors(
            content.columns, palette_)[static_cast<std::size_t>(yColumn - content.columns.data())];
    }
    QPolygonF dots;
    dots.reserve(static_cast<qsizetype>(chart.points.size()));
    for (const ChartPoint& point : chart.points) {
        dots.append(toPointF(mapping.toPixel(point)));
    }
    // Drawn after the line, so that the points lie on top of it.
    paintDots(painter, dots, pointColor);
    painter.restore();
    // Only the plot's mapping is handed out and not the strip's, so a position is always measured
    // against the plot itself.
    laidOut.mappings.push_back(mapping);
    // Comes after the clip is lifted, so that a ring around a point at the edge is not cut. The
    // row may lack one of the two values, in which case it has no point to mark.
    if (content.readRow && *content.readRow < content.records.size()) {
        const SnapshotRecord& row = content.records[*content.readRow];
        const std::optional<double> x = chartValue(row, content.xKey);
        const std::optional<double> y = chartValue(row, content.yKey);
        if (x && y) {
            paintReadingRing(painter, toPointF(mapping.toPixel({*x, *y})), pointColor);
        }
    }
    if (strip) {
        paintResiduals(painter, *strip, pointColor, tickFont, titleFont, area.left());
    }
}

void RecordChartPainter::paintResiduals(QPainter& painter, const ResidualStrip& strip,
                                        const QColor& color, const QFont& tickFont,
                                        const QFont& titleFont, double titleX) const {
    const ChartMapping& mapping = strip.mapping;
    const QRectF area = toRect(mapping.area);
    paintFrame(painter, mapping, palette_, tickFont);
    paintVerticalTitle(painter, area, titleX, qs(l10n_.residuals), titleFont,
                       qColor(palette_.textMuted));
    painter.save();
    painter.setClipRect(area);
    // The height at which a residual is 0; the line and the foot of every stem use it.
    const double zero = mapping.toPixel({mapping.x.min, 0}).y;
    painter.setPen(QPen(withAlpha(qColor(palette_.textPrimary), 0.7), 1.5));
    painter.drawLine(QPointF(area.left(), zero), QPointF(area.right(), zero));
    // A stem from zero to each residual, so that its sign reads at a glance.
    painter.setPen(QPen(withAlpha(color, 0.6), 1));
    QPolygonF dots;
    dots.reserve(static_cast<qsizetype>(strip.residuals.size()));
    for (const ChartPoint& residual : strip.residuals) {
        const QPointF at = toPointF(mapping.toPixel(residual));
        // The stems are drawn as the loop goes and the dots are only gathered, so that all the
        // dots end up above the stems.
        painter.drawLine(QPointF(at.x(), zero), at);
        dots.append(at);
    }
    // Widened from the strip itself, which held the stems in, to let the dots at its edge show
    // whole.
    painter.setClipRect(area.adjusted(-pointRadius, -pointRadius, pointRadius, pointRadius));
    paintDots(painter, dots, color);
    painter.restore();
}

}  // namespace quorvel
