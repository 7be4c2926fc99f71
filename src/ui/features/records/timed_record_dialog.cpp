/*
 * Builds the form that starts a timed recording and turns its two segmented choices into one call
 * to TimedRecorder::start. The interval lives in RecordIntervalController: a tap writes it there,
 * the watch brings the change back to showInterval, and start reads it from there. The row limit
 * is held by its own control alone, so a new dialog begins at no limit. The modal layer around the
 * dialog is looked up when a button is clicked, and without one neither button does anything.
 */
#include "ui/features/records/timed_record_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "data/timed_recorder.h"
#include "l10n/display_texts.h"
#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/controls/segmented_control.h"
#include "ui/logic/record_interval_controller.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/app_models.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {
namespace {

LiveLabel* sectionTitle(LiveLabel::Text text, QWidget* parent) {
    return new LiveLabel(std::move(text), TextStyleRole::titleSmall, &AppPalette::textPrimary,
                         parent);
}

}  // namespace

TimedRecordDialog::TimedRecordDialog(QWidget* parent) : QWidget(parent) {
    setObjectName("timedRecordDialog");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(0);
    auto* title = new LiveLabel([](const AppTexts& l10n) { return qs(l10n.timedRecording); },
                                TextStyleRole::titleLarge, &AppPalette::textPrimary, this);
    title->setObjectName("timedRecordTitle");
    layout->addWidget(title);
    layout->addSpacing(10);
    layout->addWidget(
        new LiveLabel([](const AppTexts& l10n) { return qs(l10n.timedRecordingHint); },
                      TextStyleRole::bodyMedium, &AppPalette::textMuted, this));

    // Whole numbers in the segments, where seven must fit side by side; the unit is in the title
    // and in each segment's accessible name.
    std::vector<LiveLabel::Text> intervalLabels;
    // Both lists take their order from TimedRecorder::intervals, so segment i, its accessible name
    // and intervals[i] belong together. The tap handler and showInterval depend on that.
    std::vector<LiveLabel::Text> intervalNames;
    for (const TimedRecorder::Interval interval : TimedRecorder::intervals) {
        const QString seconds = qs(secondsNumber(interval));
        intervalLabels.emplace_back(fixedText(seconds));
        // The number is captured by value because the function outlives this turn of the loop.
        intervalNames.emplace_back([seconds](const AppTexts& l10n) {
            return qs(l10n.intervalSeconds(seconds.toStdString()));
        });
    }
    layout->addSpacing(20);
    layout->addWidget(
        sectionTitle([](const AppTexts& l10n) { return qs(l10n.recordInterval); }, this));
    layout->addSpacing(10);
    auto& chosen = readModel<RecordIntervalController>(*parent);
    // The handler keeps a reference to the controller, which therefore has to outlive the dialog.
    // It does not select the segment itself; showInterval does that when the controller reports
    // the change.
    interval_ = new SegmentedControl(std::move(intervalLabels), this, [&chosen](int index) {
        chosen.setInterval(TimedRecorder::intervals.at(static_cast<std::size_t>(index)));
    });
    interval_->setObjectName("timedRecordInterval");
    interval_->setAccessibleNames(std::move(intervalNames));
    layout->addWidget(interval_);

    std::vector<LiveLabel::Text> limitLabels{
        [](const AppTexts& l10n) { return qs(l10n.noRowLimit); }};
    // Copied before limitLabels is moved into the control below. The entry takes index 0 in both
    // lists and shifts the row counts up by one.
    std::vector<LiveLabel::Text> limitNames{limitLabels.front()};
    for (const std::size_t rows : rowLimits) {
        limitLabels.emplace_back(fixedText(QString::number(rows)));
        limitNames.emplace_back([rows](const AppTexts& l10n) { return qs(l10n.rowCount(rows)); });
    }
    layout->addSpacing(20);
    layout->addWidget(
        sectionTitle([](const AppTexts& l10n) { return qs(l10n.recordRowLimit); }, this));
    layout->addSpacing(10);
    // No model stands behind this choice, so the handler sets the selection itself. It captures
    // this because rowLimit_ is assigned only after the control has been constructed.
    rowLimit_ = new SegmentedControl(std::move(limitLabels), this,
                                     [this](int index) { rowLimit_->setSelected(index); });
    rowLimit_->setObjectName("timedRecordRowLimit");
    rowLimit_->setAccessibleNames(std::move(limitNames));
    rowLimit_->setSelected(0);
    layout->addWidget(rowLimit_);

    layout->addSpacing(24);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch();
    cancel_ = new LiveButton(
        LiveButton::Role::text, [](const AppTexts& l10n) { return qs(l10n.cancel); }, this);
    cancel_->setObjectName("timedRecordCancel");
    connect(cancel_, &LiveButton::clicked, this, [this] { dismiss(); });
    actions->addWidget(cancel_);
    start_ = new LiveButton(
        LiveButton::Role::filled, [](const AppTexts& l10n) { return qs(l10n.startTimedRecording); },
        this, QStringLiteral("timer"));
    start_->setObjectName("timedRecordStart");
    new PressableScale(*start_);
    connect(start_, &LiveButton::clicked, this, [this] { start(); });
    actions->addWidget(start_);
    layout->addLayout(actions);

    // Placed after interval_ is built, since showInterval dereferences it. The direct call makes
    // the first selection.
    watch(*this, chosen, [this] { showInterval(); });
    showInterval();
}

// Looks the stored interval up by value. If the list does not contain it, the selection stays as
// it was.
void TimedRecordDialog::showInterval() {
    const auto interval = readModel<RecordIntervalController>(*this).interval();
    for (std::size_t index = 0; index < TimedRecorder::intervals.size(); ++index) {
        if (TimedRecorder::intervals[index] == interval) {
            interval_->setSelected(static_cast<int>(index));
        }
    }
}

void TimedRecordDialog::start() {
    ModalLayer* layer = ModalLayer::of(*this);
    // Once the layer is closing, a second click must not start the run again.
    if (layer == nullptr || layer->isClosing()) {
        return;
    }
    // Segment 0 means no limit, so the counts begin at segment 1: index 3 reads rowLimits.at(2), a
    // run of 50 rows, while index 0 gives nullopt.
    const int limitIndex = rowLimit_->selected();
    const std::optional<std::size_t> limit =
        limitIndex > 0 ? std::optional(rowLimits.at(static_cast<std::size_t>(limitIndex - 1)))
                       : std::nullopt;
    // The recorder, interval and limit are all in hand before close, so nothing after it reads
    // from the dialog.
    auto& recorder = readModel<TimedRecorder>(*this);
    const auto interval = readModel<RecordIntervalController>(*this).interval();
    layer->close();
    recorder.start(interval, limit);
}

void TimedRecordDialog::dismiss() {
    if (ModalLayer* layer = ModalLayer::of(*this); layer != nullptr) {
        layer->close();
    }
}

TimedRecordDialog& TimedRecordDialog::open(QWidget& from) {
    // The constructor dereferences its parent to read a model, so the dialog starts as a child of
    // the window, before ModalLayer::open receives it.
    auto* dialog = new TimedRecordDialog(from.window());
    ModalLayer::open(from, dialog,
                     {.kind = ModalLayer::Kind::dialog,
                      .maxWidth = maxWidth,
                      .inset = 24,
                      .verticalReserve = 48});
    return *dialog;
}

}  // namespace quorvel
