/*
 * Shows the recorder's rows as a chart that can be read by pointer and by keys. Setters and
 * recorder changes alter the state, then refresh() rebuilds the texts for screen readers and
 * update() asks for a paint. Painting hands content() to RecordChartPainter, which fills
 * `layout_`; the hit tests read that layout, so they go by the last paint. Pointer and keys both
 * end in setReadRow(), which keeps the row within the recorder's rows. The layout is in
 * coordinates before zoom(), so painting scales up by it and the hit tests divide by it.
 */
#include "ui/features/records/record_chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <variant>

#include "data/data_recorder.h"
#include "ui/features/records/logic/fit_text.h"
#include "ui/features/records/logic/point_reading.h"
#include "ui/features/records/logic/xy_chart.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_font.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

// In the picture's layout units, so at a scale of 1.5 it comes to 48 pixels.
constexpr double pictureMargin = 32;

}  // namespace

RecordChart::RecordChart(QWidget* parent)
    : QWidget(parent), recorder_(readModel<DataRecorder>(*parent)) {
    setObjectName("recordChart");
    setMinimumWidth(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and hovering would read
    // no row.
    setMouseTracking(true);
    watchModel<DataRecorder>(*this, [this] {
        // A row read before the rows were cleared is gone.
        if (readRow_ && *readRow_ >= recorder_.records().size()) {
            readRow_.reset();
        }
        refresh();
        update();
    });
    watchAppearance(*this, [this] { refresh(); });
    refresh();
}

void RecordChart::setKind(RecordChartKind kind) {
    kind_ = kind;
    refresh();
    update();
}

void RecordChart::setAxes(std::string xKey, std::string yKey) {
    xKey_ = std::move(xKey);
    yKey_ = std::move(yKey);
    refresh();
    update();
}

void RecordChart::setFitModel(LineFitModel model) {
    fitModel_ = model;
    refresh();
    update();
}

RecordChartContent RecordChart::content() const {
    return {recorder_.records(), recorder_.columns(), kind_,   xKey_, yKey_,
            fitModel_,           hiddenKeys_,         readRow_};
}

// The accessible description is built without regard to hidden keys, so a repaint is enough here.
void RecordChart::setHiddenKeys(std::vector<std::string> keys) {
    hiddenKeys_ = std::move(keys);
    update();
}

void RecordChart::setOnLegendClicked(std::function<void(const std::string& columnKey)> onClicked) {
    onLegendClicked_ = std::move(onClicked);
}

// A row past the end becomes no reading. An unchanged row returns early, so that a pointer moving
// about near one point does not rebuild the description and repaint at every step.
void RecordChart::setReadRow(std::optional<std::size_t> row) {
    if (row && *row >= recorder_.records().size()) {
        row.reset();
    }
    if (row == readRow_) {
        return;
    }
    readRow_ = row;
    refresh();
    update();
}

// Takes a position in widget coordinates, as mouse events give it. The XY plot looks for the
// nearest point in both directions and within `reach`; over time only the horizontal position
// chooses the row.
std::optional<std::size_t> RecordChart::rowAt(QPointF shown) const {
    const QPointF position = shown / zoom();
    // A finger or a pointer this close to a point reads it.
    constexpr double reach = 24;
    // The layout is empty before the first paint and after one that found no rows or columns to
    // draw.
    if (layout_.mappings.empty()) {
        return std::nullopt;
    }
    if (kind_ == RecordChartKind::xy) {
        return nearestXyRow(recorder_.records(), xKey_, yKey_, layout_.mappings.front(),
                            {position.x(), position.y()}, reach);
    }
    const ChartMapping& top = layout_.mappings.front();
    const ChartMapping& bottom = layout_.mappings.back();
    // The first and last panels bound the whole stack, so the gaps between panels read a row too.
    // The margin at the sides lets the first and last rows be reached from just beside the plot.
    if (position.x() < top.area.left - reach || position.x() > top.area.right() + reach ||
        position.y() < top.area.top || position.y() > bottom.area.bottom()) {
        return std::nullopt;
    }
    // The way back from pixel to time: with the plot's left edge at 50, a width of 400 and an axis
    // from 0 to 20, position 150 gives 100 / 400 * 20 = 5 seconds. The panels share the time axis,
    // so the top one serves for the stack.
    const double seconds =
        top.x.min + (position.x() - top.area.left) / top.area.width * (top.x.max - top.x.min);
    return nearestRowInTime(recorder_.records(), seconds);
}

void RecordChart::mouseMoveEvent(QMouseEvent* event) {
    setReadRow(rowAt(event->position()));
}

void RecordChart::mousePressEvent(QMouseEvent* event) {
    for (const RecordChartLayout::LegendEntry& entry : layout_.legend) {
        // The legend dates from the last paint, and the recorder may have other columns by now, so
        // the index is checked before use. A click that is told to the listener does not also read
        // a row.
        if (entry.area.contains(event->position() / zoom()) && onLegendClicked_ &&
            entry.column < recorder_.columns().size()) {
            onLegendClicked_(recorder_.columns()[entry.column].columnKey());
            return;
        }
    }
    setReadRow(rowAt(event->position()));
}

void RecordChart::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // With the focus the reading stays when the pointer leaves, so that the arrow keys can go on
    // from it.
    if (!hasFocus()) {
        setReadRow(std::nullopt);
    }
}

void RecordChart::keyPressEvent(QKeyEvent* event) {
    const std::size_t count = recorder_.records().size();
    // Also keeps `count - 1` from wrapping round, as the count is unsigned.
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const std::size_t last = count - 1;
    // Over time the number keys stand for the legend's entries, in its order.
    const int number = event->key() - Qt::Key_1;
    if (kind_ == RecordChartKind::overTime && number >= 0 && number < 9 &&
        static_cast<std::size_t>(number) < recorder_.columns().size() && onLegendClicked_) {
        onLegendClicked_(recorder_.columns()[static_cast<std::size_t>(number)].columnKey());
        event->accept();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            // Without a reading the step forward begins at the first row. At the end it stays:
            // with 5 rows, row 4 would go to 5 and is held at 4.
            setReadRow(readRow_ ? std::min(*readRow_ + 1, last) : 0);
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            // Without a reading the step back begins at the last row. The test for 0 comes before
            // the subtraction because the unsigned index would wrap round.
            setReadRow(readRow_ ? (*readRow_ == 0 ? 0 : *readRow_ - 1) : last);
            break;
        case Qt::Key_Home:
            setReadRow(0);
            break;
        case Qt::Key_End:
            setReadRow(last);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

// Screen readers get the chart's name and, for the XY plot, the fit's figures or why there is
// no line.
void RecordChart::refresh() {
    const AppTexts& l10n = activeLocalizations(*this);
    setAccessibleName(qs(l10n.recordsChart));
    std::string description;
    if (kind_ == RecordChartKind::xy) {
        // Fitted here afresh from the recorder's rows instead of taken from a paint, so that the
        // description is right even before the chart is drawn.
        const LineFitResult fit = fitLine(xyPoints(recorder_.records(), xKey_, yKey_), fitModel_);
        if (const auto* line = std::get_if<LineFit>(&fit)) {
            const auto unitOf = [this](const std::string& key) {
                for (const SnapshotEntry& column : recorder_.columns()) {
                    if (column.columnKey() == key) {
                        return column.unitSymbol;
                    }
                }
                // A key that names none of the present columns has no unit.
                return std::string();
            };
            const FitTexts texts = fitTexts(*line, unitOf(xKey_), unitOf(yKey_));
            description = texts.equation + ", " + texts.slope + ", " +
                          (fitModel_ == LineFitModel::free ? texts.intercept + ", " : "") +
                          texts.rSquared;
        } else {
            description = fitRefusalText(l10n, std::get<LineFitRefusal>(fit));
        }
    } else {
        description = l10n.chartOverTime;
    }
    // A reading replaces the description made above. The row must exist, since pointReadingLines()
    // throws past the end; setReadRow() and the recorder's watcher both see to that.
    if (readRow_) {
        description.clear();
        for (const std::string& line :
             pointReadingLines(l10n, recorder_.records(), recorder_.columns(), *readRow_)) {
            description += (description.empty() ? "" : ", ") + line;
        }
    }
    setAccessibleDescription(qs(description));
}

void RecordChart::growBeyond(int referenceWidth) {
    referenceWidth_ = referenceWidth;
    update();
}

double RecordChart::zoom() const {
    constexpr double largest = 2;
    // With a reference width of 800, a widget 1200 wide gives 1.5, one 2000 wide is held at 2 and
    // one 600 wide stays at 1. A reference of 0, the initial value, turns the growing off.
    return referenceWidth_ > 0 ? std::clamp(width() / double(referenceWidth_), 1.0, largest) : 1.0;
}

void RecordChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.save();
    const double scale = zoom();
    painter.scale(scale, scale);
    // The area is the widget's size divided by the scale: 1200 × 900 at 1.5 is laid out as 800 ×
    // 600 and enlarged to fill the widget. `layout_` therefore holds the smaller coordinates.
    RecordChartPainter(appPalette(*this), activeLocalizations(*this))
        .paint(painter, QRectF(QPointF(0, 0), QSizeF(size()) / scale), content(), &layout_);
    if (readRow_) {
        paintReading(painter);
    }
    // Ends the scaling, so that the focus ring below is drawn in widget coordinates and keeps its
    // width.
    painter.restore();
    if (showsFocusRing(*this)) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(
            qColor(readModel<ActiveTheme>(*this).theme().color(color::ColorRole::primary)), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }
}

// The row's time and values in a card at the plot's top right, out of the way of the lines'
// start.
void RecordChart::paintReading(QPainter& painter) const {
    // The caller must have checked that a row is being read, because `readRow_` is dereferenced
    // below.
    if (layout_.mappings.empty()) {
        return;
    }
    const AppPalette& palette = appPalette(*this);
    const std::vector<std::string> lines = pointReadingLines(
        activeLocalizations(*this), recorder_.records(), recorder_.columns(), *readRow_);
    const QFont font = textFont(TextStyleRole::bodySmall);
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const std::string& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(qs(line)));
    }
    constexpr double padding = 8;
    const PlotRect& plot = layout_.mappings.front().area;
    const double lineHeight = metrics.height() + 2;
    // Every line carries 2 extra below it, and the last one's is taken back at the end: three
    // lines of font height 16 give 3 * 18 + 16 - 2 = 68.
    const QRectF card(plot.right() - width - 2 * padding - 4, plot.top + 4, width + 2 * padding,
                      lineHeight * static_cast<double>(lines.size()) + 2 * padding - 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(qColor(palette.border), 1));
    painter.setBrush(withAlpha(qColor(palette.surface), 0.94));
    painter.drawRoundedRect(card, 8, 8);
    painter.setFont(font);
    double y = card.top() + padding;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        painter.setPen(qColor(i == 0 ? palette.textPrimary : palette.textMuted));
        painter.drawText(QRectF(card.left() + padding, y, width, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, qs(lines[i]));
        y += lineHeight;
    }
    painter.restore();
}

int RecordChart::comfortableHeight(int width) const {
    constexpr int xyHeight = 240;
    constexpr int panelHeight = 90;
    constexpr int timeAxisHeight = 56;
    constexpr int legendEntryWidth = 220;
    constexpr int legendLineHeight = 26;
    const std::vector<SnapshotEntry>& columns = recorder_.columns();
    if (kind_ == RecordChartKind::xy || columns.empty()) {
        return xyHeight;
    }
    std::vector<std::string> units;
    for (const SnapshotEntry& column : columns) {
        if (std::find(units.begin(), units.end(), column.unitSymbol) == units.end()) {
            units.push_back(column.unitSymbol);
        }
    }
    // At least one entry per line, even when the width is below that of an entry; this also keeps
    // the division below from dividing by zero.
    const auto perLine = static_cast<std::size_t>(std::max(1, width / legendEntryWidth));
    // Rounded up: 7 columns at a width of 700 go 3 to a line and need (7 + 2) / 3 = 3 lines. With
    // two units the height is then 3 * 26 + 2 * 90 + 56 = 314.
    const auto legendLines = static_cast<int>((columns.size() + perLine - 1) / perLine);
    return legendLines * legendLineHeight + static_cast<int>(units.size()) * panelHeight +
           timeAxisHeight;
}

QImage RecordChart::picture() const {
    QImage image(pictureSize, QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter opens on the image: the painter then counts in units of 1.5
    // pixels, which is why `area` is divided by the same factor.
    image.setDevicePixelRatio(pictureScale);
    const AppPalette& palette = appPalette(*this);
    image.fill(qColor(palette.surface));
    QPainter painter(&image);
    const QRectF area(QPointF(0, 0), QSizeF(pictureSize) / pictureScale);
    // The row being read is the screen's business, not the picture's.
    RecordChartContent shown = content();
    shown.readRow.reset();
    // No layout is passed, so that `layout_` keeps the positions on the screen, which the hit
    // tests need.
    RecordChartPainter(palette, activeLocalizations(*this))
        .paint(painter, area.adjusted(pictureMargin, pictureMargin, -pictureMargin, -pictureMargin),
               shown);
    return image;
}

}  // namespace quorvel
