#include "ui/features/card/trend_body.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "domain/models/fixed_point.h"
#include "ui/features/card/logic/digital_readout_size.h"
#include "ui/features/card/logic/trend_chart.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_font.h"
#include "ui/shell/paced_accessible_name.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/widgets/tabular_text.h"

namespace quorvel {
namespace {

constexpr double tickLabelGap = 6;
constexpr double valueUnitGap = 5;
constexpr double partGap = 12;
constexpr double statusDotSize = 6;
constexpr double statusDotGap = 6;
constexpr double latestMarkRadius = 3.5;
// Below the plot, clear of the latest reading's mark, so that repainting the plot leaves the
// labels alone.
constexpr double timeLabelGap = latestMarkRadius + 2;
constexpr double lineBoldness = 0.7;
// The body's right edge, where a neighbouring card's shadow lies over a compact card, is left
// blank: a repaint that reached under that shadow would repaint everything below as well.
constexpr double edgeClearance = 3;
// Below this the body shows the figures without a line.
constexpr double minimumPlotHeight = 24;

QFont trendFont(double pixels, int weight) {
    QFont font = withPixelSize(QFont(appFontFamily()), pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

QString secondsLabel(const AppTexts& l10n, double secondsAgo) {
    const std::string seconds = formatFixedPoint(-secondsAgo, 0);
    return qs(l10n.trendSecondsTick(seconds == "-0" ? "0" : seconds));
}

std::array<TrendBody::SummaryPart, 3> summaryParts(const AppTexts& l10n,
                                                   const ReadingTrend::Summary& summary,
                                                   int decimals, const QString& unit) {
    const auto part = [&](std::string_view name, const std::optional<double>& figure) {
        QString shown = figure ? qs(formatFixedPoint(*figure, decimals)) : QStringLiteral("--");
        if (figure && !unit.isEmpty()) {
            shown += QStringLiteral(" ") + unit;
        }
        return TrendBody::SummaryPart{qs(name), shown};
    };
    return {part(l10n.trendMinimum, summary.min), part(l10n.trendMaximum, summary.max),
            part(l10n.trendMean, summary.mean)};
}

}  // namespace

TrendBody::TrendBody(QWidget* parent)
    : CardBody(parent), accessibleName_(new PacedAccessibleName(*this)) {
    arrange();
}

void TrendBody::arrange() {
    fonts_ = fontsFor(height(), readout_.compact);
    placed_ = layout();
}

void TrendBody::resizeEvent(QResizeEvent*) {
    arrange();
}

TrendBody::Fonts TrendBody::fontsFor(double height, bool compact) {
    const double value = std::clamp(height * 0.17, compact ? 20.0 : 26.0, compact ? 30.0 : 44.0);
    const double text = compact ? 10.5 : 12;
    return {withLetterSpacing(trendFont(value, 700), -0.03 * value),
            trendFont(std::max(compact ? 12.0 : 14.0, 0.45 * value), 600), trendFont(text, 400),
            trendFont(text, 600), trendFont(compact ? 9.5 : 10.5, 400)};
}

void TrendBody::setInputs(const CardBodyInputs& inputs) {
    const Layout before = placed_;
    const DigitalReadout previous = std::exchange(readout_, inputs.readout);
    const ReadingTrend::Summary summaryBefore = summary_;
    const int decimalsBefore = std::exchange(decimals_, inputs.decimals);
    if (inputs.trend != nullptr) {
        trend_ = *inputs.trend;
    } else {
        trend_.clear();
    }
    summary_ = trend_.summary();
    // The minimum, maximum and mean move with every reading: paced like the card's own name.
    accessibleName_->set(summaryText(), readout_.unit);

    if (previous.compact != readout_.compact) {
        fonts_ = fontsFor(height(), readout_.compact);
    }
    placed_ = layout();
    const Layout& after = placed_;
    if (previous.compact != readout_.compact || before != after || previous.unit != readout_.unit ||
        decimalsBefore != decimals_) {
        update();
        return;
    }
    // A reading moves the line by a slot's share of the plot's width; a shift of less than a pixel
    // waits for the next one, unless the stream's state changed. A clock set back moves it too.
    const std::optional<std::int64_t> latest = trend_.latestSlot();
    const bool plotDue =
        previous.statusLine != readout_.statusLine ||
        latest.has_value() != plottedSlot_.has_value() ||
        (latest && plottedSlot_ &&
         static_cast<double>(std::abs(*latest - *plottedSlot_)) * after.plot.width() /
                 static_cast<double>(ReadingTrend::slotCount) >=
             1);
    // One rectangle around what changed: a region of several rectangles would clip every stroke
    // of the line, which doubles the cost of its paint. It keeps to the drawn part of the value
    // row; the summary row is taken whole, as measuring its figures before and after shaped six
    // texts at every reading, more than repainting the row costs.
    const double mark = latestMarkRadius + 1;
    QRectF dirty = plotDue ? after.plot.adjusted(-mark, -mark, mark, mark) : QRectF();
    if (summaryBefore != summary_) {
        dirty = dirty.united(after.summaryRow);
    }
    if (previous != readout_) {
        const double extentBefore = valueExtent(previous);
        const double extent = valueExtent(readout_);
        // The status beside the value keeps its place only while the value keeps its width.
        const bool statusKept = extentBefore == extent &&
                                previous.statusLine == readout_.statusLine &&
                                previous.statusDotColor == readout_.statusDotColor &&
                                previous.abnormal == readout_.abnormal;
        dirty = dirty.united(QRectF(after.valueRow.topLeft(),
                                    QSizeF(statusKept ? std::min(extent + 1, after.valueRow.width())
                                                      : after.valueRow.width(),
                                           after.valueRow.height())));
    }
    update(dirty.toAlignedRect());
}

double TrendBody::valueExtent(const DigitalReadout& readout) const {
    const double value = TabularText(fonts_.value, readout.valueText).width();
    return readout.unit.isEmpty()
               ? value
               : value + valueUnitGap + QFontMetricsF(fonts_.unit).horizontalAdvance(readout.unit);
}

double TrendBody::summaryRowWidth(const std::array<SummaryPart, 3>& parts) const {
    const QFontMetricsF nameMetrics(fonts_.text);
    const QFontMetricsF figureMetrics(fonts_.strongText);
    double rowWidth = 2 * partGap;
    for (const SummaryPart& p : parts) {
        rowWidth += nameMetrics.horizontalAdvance(p.name + QStringLiteral(" ")) +
                    figureMetrics.horizontalAdvance(p.value);
    }
    return rowWidth;
}

QString TrendBody::summaryText() const {
    QStringList parts;
    for (const SummaryPart& part :
         summaryParts(activeLocalizations(*this), summary_, decimals_, readout_.unit)) {
        parts << part.name + QStringLiteral(" ") + part.value;
    }
    return parts.join(QStringLiteral("  "));
}

double TrendBody::valueLabelWidth(const ChartAxis& axis) const {
    // Measuring shapes text, which cost more than the rest of a reading: the axis changes far
    // less often than the readings come.
    if (labelWidth_.axis != axis || labelWidth_.font != fonts_.tick) {
        const QFontMetricsF tickMetrics(fonts_.tick);
        double widest = 0;
        for (const double tick : axis.ticks()) {
            widest = std::max(widest, tickMetrics.horizontalAdvance(qs(axis.label(tick))));
        }
        labelWidth_ = {axis, fonts_.tick, widest};
    }
    return labelWidth_.width;
}

QRectF TrendBody::timeLabelRow(const Layout& placed) const {
    return {0, placed.plot.bottom() + timeLabelGap, static_cast<double>(width()),
            QFontMetricsF(fonts_.tick).height()};
}

TrendBody::Layout TrendBody::layout() const {
    const Fonts& fonts = fonts_;
    const QFontMetricsF valueMetrics(fonts.value);
    const QFontMetricsF textMetrics(fonts.text);
    const QFontMetricsF tickMetrics(fonts.tick);
    // Compact cards give the line the room of the gaps.
    const bool compact = readout_.compact;
    Layout result;
    // Nothing is drawn in the last pixels on the right, so that no repaint reaches there.
    const double contentWidth = std::max(0.0, width() - edgeClearance);
    result.valueRow = QRectF(0, 0, contentWidth, valueMetrics.ascent() + valueMetrics.descent());
    result.summaryRow = QRectF(0, result.valueRow.bottom() + (compact ? 2 : 4), contentWidth,
                               textMetrics.height() * (compact ? 1.0 : 1.3));
    // The top tick's label, centred on the plot's top edge, stays clear of the summary.
    const double plotTop =
        result.summaryRow.bottom() + std::max(compact ? 4.0 : 8.0, tickMetrics.height() / 2);
    const double plotBottom = height() - tickMetrics.height() - timeLabelGap;
    if (plotBottom - plotTop < minimumPlotHeight) {
        return result;
    }
    // The value axis's labels take the room they need on the left; on the right the latest
    // reading's mark keeps its room.
    const ChartAxis axis = TrendChart::valueAxisFor(trend_, plotBottom - plotTop);
    result.value = axis;
    const double left = (trend_.empty() ? 0 : valueLabelWidth(axis)) + tickLabelGap;
    const double right = width() - latestMarkRadius - edgeClearance;
    if (right - left < minimumPlotHeight) {
        return result;
    }
    result.plot = QRectF(left, plotTop, right - left, plotBottom - plotTop);
    return result;
}

void TrendBody::paintEvent(QPaintEvent* event) {
    CardBody::paintEvent(event);
    const Fonts& fonts = fonts_;
    const Layout& placed = placed_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRegion exposed = event->region();
    if (exposed.intersects(placed.valueRow.toAlignedRect())) {
        paintValueRow(painter, placed, fonts);
    }
    if (exposed.intersects(placed.summaryRow.toAlignedRect())) {
        paintSummaryRow(painter, placed, fonts);
    }
    if (!placed.plot.isEmpty() && exposed.intersects(placed.plot.toAlignedRect())) {
        paintPlot(painter, placed, fonts, exposed);
        plottedSlot_ = trend_.latestSlot();
    }
}

void TrendBody::paintValueRow(QPainter& painter, const Layout& placed, const Fonts& fonts) const {
    const AppPalette& palette = appPalette(*this);
    // The current value and its unit on the left, the status on the right of the same row.
    const TabularText value(fonts.value, readout_.valueText);
    const QFontMetricsF valueMetrics(fonts.value);
    const double baseline = placed.valueRow.top() + valueMetrics.ascent();
    painter.setPen(qColor(readout_.hasValue ? palette.textPrimary : palette.textMuted));
    value.draw(painter, QPointF(0, placed.valueRow.top()));
    double valueRight = value.width();
    if (!readout_.unit.isEmpty()) {
        painter.setFont(fonts.unit);
        painter.setPen(readout_.sensorColor);
        painter.drawText(QPointF(valueRight + valueUnitGap, baseline), readout_.unit);
        valueRight += valueUnitGap + QFontMetricsF(fonts.unit).horizontalAdvance(readout_.unit);
    }
    const QFont statusFont = readout_.abnormal ? fonts.strongText : fonts.text;
    const QFontMetricsF statusMetrics(statusFont);
    const double rowRight = placed.valueRow.right();
    const double statusRoom = rowRight - valueRight - partGap - statusDotSize - statusDotGap;
    const QString status =
        statusMetrics.elidedText(readout_.statusLine, Qt::ElideRight, std::max(0.0, statusRoom));
    if (!status.isEmpty()) {
        const double textWidth = statusMetrics.horizontalAdvance(status);
        const double middle = placed.valueRow.center().y();
        const double dotLeft = rowRight - textWidth - statusDotGap - statusDotSize;
        painter.setPen(Qt::NoPen);
        painter.setBrush(readout_.statusDotColor);
        painter.drawEllipse(
            QRectF(dotLeft, middle - statusDotSize / 2, statusDotSize, statusDotSize));
        painter.setFont(statusFont);
        painter.setPen(qColor(readout_.abnormal ? palette.danger : palette.textMuted));
        painter.drawText(QPointF(rowRight - textWidth,
                                 middle + (statusMetrics.ascent() - statusMetrics.descent()) / 2),
                         status);
    }
}

void TrendBody::paintSummaryRow(QPainter& painter, const Layout& placed, const Fonts& fonts) const {
    const AppPalette& palette = appPalette(*this);
    // Minimum, maximum and mean, scaled down as a whole when they do not fit.
    const std::array<SummaryPart, 3> parts =
        summaryParts(activeLocalizations(*this), summary_, decimals_, readout_.unit);
    const QFontMetricsF nameMetrics(fonts.text);
    const QFontMetricsF figureMetrics(fonts.strongText);
    const double scale =
        DigitalReadoutSize::fitScale(summaryRowWidth(parts), placed.summaryRow.width());
    painter.save();
    painter.translate(placed.summaryRow.topLeft());
    painter.scale(scale, scale);
    double x = 0;
    const double textBaseline =
        (placed.summaryRow.height() / scale + nameMetrics.ascent() - nameMetrics.descent()) / 2;
    for (const SummaryPart& p : parts) {
        painter.setFont(fonts.text);
        painter.setPen(qColor(palette.textMuted));
        const QString name = p.name + QStringLiteral(" ");
        painter.drawText(QPointF(x, textBaseline), name);
        x += nameMetrics.horizontalAdvance(name);
        painter.setFont(fonts.strongText);
        painter.setPen(qColor(palette.textPrimary));
        painter.drawText(QPointF(x, textBaseline), p.value);
        x += figureMetrics.horizontalAdvance(p.value) + partGap;
    }
    painter.restore();
}

void TrendBody::paintPlot(QPainter& painter, const Layout& placed, const Fonts& fonts,
                          const QRegion& exposed) const {
    const AppPalette& palette = appPalette(*this);
    const AppTexts& l10n = activeLocalizations(*this);
    const TrendChart chart = TrendChart::layout(
        trend_, {placed.plot.left(), placed.plot.top(), placed.plot.width(), placed.plot.height()});
    const QFontMetricsF tickMetrics(fonts.tick);
    painter.setFont(fonts.tick);
    // On a short plot the labels of every other tick would touch: only every n-th is labelled.
    const std::vector<double> valueTicks = chart.value.ticks();
    const QRect valueLabels =
        QRectF(0, 0, placed.plot.left() - tickLabelGap, height()).toAlignedRect();
    const double tickSpacing =
        chart.yOf(chart.value.min) - chart.yOf(chart.value.min + chart.value.step);
    const auto labelEvery = static_cast<std::size_t>(
        tickSpacing > 0 ? std::ceil(tickMetrics.height() / tickSpacing) : 1);
    for (std::size_t i = 0; i < valueTicks.size(); ++i) {
        const double tick = valueTicks[i];
        const double y = chart.yOf(tick);
        painter.setPen(QPen(qColor(palette.border), 1));
        painter.drawLine(QPointF(placed.plot.left(), y), QPointF(placed.plot.right(), y));
        if (!trend_.empty() && i % std::max<std::size_t>(1, labelEvery) == 0 &&
            exposed.intersects(valueLabels)) {
            painter.setPen(qColor(palette.textMuted));
            painter.drawText(QRectF(0, y - tickMetrics.height() / 2,
                                    placed.plot.left() - tickLabelGap, tickMetrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, qs(chart.value.label(tick)));
        }
    }
    painter.setPen(qColor(palette.textMuted));
    // The oldest label starts at the left edge and the latest ends at the right one, clear of the
    // value axis's labels and inside the body; those between are centred on their ticks.
    const QRectF labelRow = timeLabelRow(placed);
    if (exposed.intersects(labelRow.toAlignedRect())) {
        // Spans of the labels, latest first; one between the ends that would touch another is
        // left out.
        struct Label {
            QString text;
            double left = 0;
            double right = 0;
        };
        std::vector<Label> labels;
        for (const double tick : chart.timeTicks) {
            QString text = secondsLabel(l10n, tick);
            const double labelWidth = tickMetrics.horizontalAdvance(text);
            const double at = chart.xOfSecondsAgo(tick);
            const double left = tick == 0                           ? at - labelWidth
                                : tick >= TrendChart::windowSeconds ? at
                                                                    : at - labelWidth / 2;
            labels.push_back({std::move(text), left, left + labelWidth});
        }
        constexpr double labelGap = 6;
        double clearBefore = width();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Label& label = labels[i];
            const bool end = i == 0 || i + 1 == labels.size();
            const bool fits = label.right + labelGap <= clearBefore &&
                              (end || label.left >= labels.back().right + labelGap);
            if (end || fits) {
                painter.drawText(QPointF(label.left, labelRow.top() + tickMetrics.ascent()),
                                 label.text);
                clearBefore = label.left;
            }
        }
    }

    // Qt's raster engine draws antialiased lines up to one pixel wide on a fast path and strokes
    // wider pens as outlines, five times the cost of the whole paint for a minute's line. So the
    // line is one pixel wide, drawn again a fraction of a pixel to the right and below: as bold as
    // a pen of 1.7 along both flat and steep stretches.
    std::vector<QPolygonF> lines;
    painter.setPen(Qt::NoPen);
    painter.setBrush(readout_.sensorColor);
    for (const auto& run : chart.runs) {
        if (run.size() == 1) {
            painter.drawEllipse(QPointF(run.front().x, run.front().y), 1.5, 1.5);
            continue;
        }
        QPolygonF& line = lines.emplace_back();
        line.reserve(static_cast<qsizetype>(run.size()));
        for (const TrendChart::Point& point : run) {
            line << QPointF(point.x, point.y);
        }
    }
    painter.setPen(QPen(readout_.sensorColor, 1));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF offset :
         {QPointF(0, 0), QPointF(lineBoldness, 0), QPointF(0, lineBoldness)}) {
        painter.save();
        painter.translate(offset);
        for (const QPolygonF& line : lines) {
            painter.drawPolyline(line);
        }
        painter.restore();
    }
    if (!chart.runs.empty()) {
        // The latest reading, marked where the line ends.
        const TrendChart::Point& latest = chart.runs.back().back();
        painter.setPen(QPen(qColor(palette.surface), 1.5));
        painter.setBrush(readout_.sensorColor);
        painter.drawEllipse(QPointF(latest.x, latest.y), latestMarkRadius, latestMarkRadius);
    }
}

}  // namespace quorvel
