#include "ui/features/records/record_chart.h"

#include <QPainter>
#include <algorithm>
#include <variant>

#include "data/data_recorder.h"
#include "ui/features/records/logic/fit_text.h"
#include "ui/features/records/logic/xy_chart.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

constexpr double pictureMargin = 32;

}  // namespace

RecordChart::RecordChart(QWidget* parent)
    : QWidget(parent), recorder_(readModel<DataRecorder>(*parent)) {
    setObjectName("recordChart");
    setMinimumWidth(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    watchModel<DataRecorder>(*this, [this] {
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
    return {recorder_.records(), recorder_.columns(), kind_, xKey_, yKey_, fitModel_};
}

// Screen readers get the chart's name and, for the XY plot, the fit's figures or why there is
// no line.
void RecordChart::refresh() {
    const AppTexts& l10n = activeLocalizations(*this);
    setAccessibleName(qs(l10n.recordsChart));
    std::string description;
    if (kind_ == RecordChartKind::xy) {
        const LineFitResult fit = fitLine(xyPoints(recorder_.records(), xKey_, yKey_), fitModel_);
        if (const auto* line = std::get_if<LineFit>(&fit)) {
            const auto unitOf = [this](const std::string& key) {
                for (const SnapshotEntry& column : recorder_.columns()) {
                    if (column.columnKey() == key) {
                        return column.unitSymbol;
                    }
                }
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
    setAccessibleDescription(qs(description));
}

void RecordChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    RecordChartPainter(appPalette(*this), activeLocalizations(*this))
        .paint(painter, QRectF(rect()), content());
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
    const auto perLine = static_cast<std::size_t>(std::max(1, width / legendEntryWidth));
    const auto legendLines = static_cast<int>((columns.size() + perLine - 1) / perLine);
    return legendLines * legendLineHeight + static_cast<int>(units.size()) * panelHeight +
           timeAxisHeight;
}

QImage RecordChart::picture() const {
    QImage image(pictureSize, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pictureScale);
    const AppPalette& palette = appPalette(*this);
    image.fill(qColor(palette.surface));
    QPainter painter(&image);
    const QRectF area(QPointF(0, 0), QSizeF(pictureSize) / pictureScale);
    RecordChartPainter(palette, activeLocalizations(*this))
        .paint(painter, area.adjusted(pictureMargin, pictureMargin, -pictureMargin, -pictureMargin),
               content());
    return image;
}

}  // namespace quorvel
