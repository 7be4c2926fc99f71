/*
 * Builds the chart side of a record sheet and keeps its controls in step with the recorder. Two
 * methods do the updating: rebuild() matches the axis choices to the recorder's present columns
 * and hands the resulting keys to the choosers and the chart, while arrange() places the choosers
 * by width and shows the XY controls by the chart's kind. Both read chart_ and scroller_, so the
 * constructor calls them only after everything is built. The list of hidden series lives here, and
 * the charts are given it after each toggle.
 */
#include "ui/features/records/record_chart_view.h"

#include "ui/controls/transparent_scroll_area.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "data/data_recorder.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/records/chart_full_window.h"
#include "ui/features/records/column_chooser.h"
#include "ui/features/records/record_chart.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {
namespace {

// "X axis" before its chooser.
QWidget* chooserWith(ColumnChooser& chooser, LiveLabel::Text name, QWidget* parent) {
    auto* pair = new QWidget(parent);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* label = new LiveLabel(std::move(name), TextStyleRole::labelLarge, &AppPalette::textMuted,
                                pair, LiveLabel::Lines::one);
    // The buddy link ties the visible name to its chooser for keyboard focus and assistive tools.
    label->setBuddy(&chooser);
    // A fixed width keeps the name at its own size, so the chooser's stretch of 1 takes the rest
    // of the pair.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(label);
    chooser.setParent(pair);
    layout->addWidget(&chooser, 1);
    return pair;
}

}  // namespace

// `parent` must not be null: it is dereferenced to find the recorder before the body runs.
RecordChartView::RecordChartView(QWidget* parent)
    : QWidget(parent), recorder_(readModel<DataRecorder>(*parent)) {
    setObjectName("recordChartView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    topRow_ = new QHBoxLayout;
    topRow_->setSpacing(12);
    kind_ = new SegmentedControl(
        {[](const AppTexts& l10n) { return qs(l10n.chartOverTime); },
         [](const AppTexts& l10n) { return qs(l10n.chartXy); }},
        this, [this](int index) {
            // The chart takes its kind first, because arrange() reads it back to decide what to
            // show. The callback looks chart_ up when it runs, so it may be set up here before the
            // chart exists.
            chart_->setKind(index == 0 ? RecordChartKind::overTime : RecordChartKind::xy);
            kind_->setSelected(index);
            arrange();
        });
    kind_->setObjectName("chartKind");
    kind_->setSelected(0);
    topRow_->addWidget(kind_);

    choosers_ = new QWidget(this);
    auto* chooserLayout = new QHBoxLayout(choosers_);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->setSpacing(12);
    x_ = new ColumnChooser([](const AppTexts& l10n) { return qs(l10n.chartXAxis); }, choosers_);
    x_->setObjectName("chartXColumn");
    y_ = new ColumnChooser([](const AppTexts& l10n) { return qs(l10n.chartYAxis); }, choosers_);
    y_->setObjectName("chartYColumn");
    chooserLayout->addWidget(
        chooserWith(
            *x_, [](const AppTexts& l10n) { return qs(l10n.chartXAxis); }, choosers_),
        1);
    chooserLayout->addWidget(
        chooserWith(
            *y_, [](const AppTexts& l10n) { return qs(l10n.chartYAxis); }, choosers_),
        1);
    // The activated signal comes from the user's picks only, so filling the choosers in rebuild()
    // neither overwrites a choice nor calls rebuild() again.
    connect(x_, &QComboBox::activated, this, [this] {
        xChoice_ = x_->chosenKey();
        rebuild();
    });
    connect(y_, &QComboBox::activated, this, [this] {
        yChoice_ = y_->chosenKey();
        rebuild();
    });

    // Pushes the enlarge button to the far end while the choosers are absent or hidden. In a wide
    // view they go in before this spacer with a stretch of 1 and take the room instead.
    topRow_->addStretch();
    enlarge_ = new IconButton(
        QStringLiteral("open_in_full"), [](const AppTexts& l10n) { return qs(l10n.enlargeChart); },
        this);
    enlarge_->setObjectName("enlargeChart");
    connect(enlarge_, &IconButton::clicked, this, [this] {
        RecordChart& full = ChartFullWindow::open(*this, *chart_).chart();
        // The enlarged chart keeps this callback, so the view is held by a QPointer, and a click
        // after the view is gone does nothing. toggleSeries() updates only the view's own chart,
        // hence the second call that hands the new list to the enlarged one.
        full.setOnLegendClicked(
            [view = QPointer<RecordChartView>(this), &full](const std::string& key) {
                if (view != nullptr) {
                    view->toggleSeries(key);
                    full.setHiddenKeys(view->hiddenSeries());
                }
            });
    });
    topRow_->addWidget(enlarge_, 0, Qt::AlignVCenter);
    layout->addLayout(topRow_);

    chooserRow_ = new QHBoxLayout;
    chooserRow_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(chooserRow_);

    line_ = new SegmentedControl(
        {[](const AppTexts& l10n) { return qs(l10n.fitFreeLine); },
         [](const AppTexts& l10n) { return qs(l10n.fitThroughOrigin); }},
        this, [this](int index) {
            chart_->setFitModel(index == 0 ? LineFitModel::free : LineFitModel::throughOrigin);
            line_->setSelected(index);
        });
    line_->setObjectName("chartFitLine");
    line_->setSelected(0);
    auto* lineRow = new QHBoxLayout;
    lineRow->setContentsMargins(0, 0, 0, 0);
    lineRow->addWidget(line_);
    lineRow->addStretch();
    layout->addLayout(lineRow);

    // A window too low for the chart scrolls it instead of squeezing its panels flat.
    scroller_ = new TransparentScrollArea("chartScroller", this);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chart_ = new RecordChart(this);
    chart_->setOnLegendClicked([this](const std::string& key) { toggleSeries(key); });
    // The scroll area becomes the chart's owner here, replacing the parent given on creation.
    scroller_->setWidget(chart_);
    layout->addWidget(scroller_, 1);

    footer_ = new QHBoxLayout;
    footer_->setContentsMargins(0, 8, 0, 0);
    // The spacer holds the save buttons at the end of the row, and setFooterLead() inserts ahead
    // of it.
    footer_->addStretch();
    save_ = new LiveButton(
        LiveButton::Role::text, [](const AppTexts& l10n) { return qs(l10n.savePng); }, this,
        QStringLiteral("download"));
    save_->setObjectName("saveChartPng");
    new PressableScale(*save_);
    footer_->addWidget(save_, 0, Qt::AlignVCenter);
    pdf_ = new LiveButton(
        LiveButton::Role::text, [](const AppTexts& l10n) { return qs(l10n.exportPdf); }, this,
        QStringLiteral("download"));
    pdf_->setObjectName("exportLabSheet");
    new PressableScale(*pdf_);
    footer_->addWidget(pdf_, 0, Qt::AlignVCenter);
    layout->addLayout(footer_);

    watchModel<DataRecorder>(*this, [this] { rebuild(); });
    watchAppearance(*this, [this] { rebuild(); });
    // The viewport may not have its final width yet, so the height set here is provisional;
    // resizeEvent() has arrange() work it out again.
    rebuild();
    arrange();
}

// A key is added only when it is not found, so the list holds no duplicates: with {a, b} hidden,
// toggling b leaves {a}, and toggling it again gives {a, b}.
void RecordChartView::toggleSeries(const std::string& columnKey) {
    const auto found = std::find(hidden_.begin(), hidden_.end(), columnKey);
    if (found == hidden_.end()) {
        hidden_.push_back(columnKey);
    } else {
        hidden_.erase(found);
    }
    chart_->setHiddenKeys(hidden_);
}

void RecordChartView::setFooterLead(QWidget& widget) {
    footer_->insertWidget(0, &widget);
}

std::string RecordChartView::columnFor(const std::string& choice, std::size_t fallback) const {
    const std::vector<SnapshotEntry>& columns = recorder_.columns();
    for (const SnapshotEntry& column : columns) {
        if (column.columnKey() == choice) {
            return choice;
        }
    }
    // This must come before the clamp below, where size() - 1 would wrap round for an empty list.
    if (columns.empty()) {
        return {};
    }
    // With three columns a fallback of 1 gives the second; with a single column it is clamped to
    // 0, so both axes show that column.
    return columns[std::min(fallback, columns.size() - 1)].columnKey();
}

// X defaults to the first column and Y to the second, so that two meters give a plot at once.
void RecordChartView::rebuild() {
    fitSegmentsToTexts(*kind_);
    fitSegmentsToTexts(*line_);
    line_->setAccessibleName(qs(activeLocalizations(*this).fitLineChoice));
    // The resolved keys stay local. Storing them in xChoice_ and yChoice_ would turn a fallback
    // into a choice and forget the column the user picked.
    const std::string xKey = columnFor(xChoice_, 0);
    const std::string yKey = columnFor(yChoice_, 1);
    x_->showColumns(recorder_.columns(), xKey);
    y_->showColumns(recorder_.columns(), yKey);
    chart_->setAxes(xKey, yKey);
    // Measured after setAxes(), so that the height is asked of the chart with its new axes.
    chart_->setMinimumHeight(chart_->comfortableHeight(scroller_->viewport()->width()));
}

// The choosers show for the XY plot only: beside the chart's kind in a wide view, on a row of
// their own in a narrow one.
void RecordChartView::arrange() {
    const bool xy = chart_->kind() == RecordChartKind::xy;
    const bool wide = width() >= wideWidth;
    // indexOf() gives -1 for a row without the choosers, so they move only when the width crosses
    // wideWidth, as from 719 to 720, or on the first call, when neither row has them. Removing
    // them from a row they are not in does nothing.
    if ((wide ? topRow_ : chooserRow_)->indexOf(choosers_) < 0) {
        topRow_->removeWidget(choosers_);
        chooserRow_->removeWidget(choosers_);
        if (wide) {
            topRow_->insertWidget(1, choosers_, 1);
        } else {
            chooserRow_->addWidget(choosers_);
        }
    }
    choosers_->setVisible(xy);
    line_->setVisible(xy);
    // Both the kind and the width may have changed since the height was last set.
    chart_->setMinimumHeight(chart_->comfortableHeight(scroller_->viewport()->width()));
}

void RecordChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

}  // namespace quorvel
