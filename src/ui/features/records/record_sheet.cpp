/*
 * Holds the table and the chart of one DataRecorder in a stack, with a twin switch in the footer
 * of each, and runs the exports and the clearing started from their buttons. showView() is the one
 * place that changes the view, and it keeps both switches in step. The three exports are
 * coroutines that may finish after the sheet has closed or been destroyed, so they receive what
 * they need as arguments and check the sheet again before showing a message. The models must be in
 * reach before the child views are built, because those look them up while being constructed.
 */
#include "ui/features/records/record_sheet.h"

#include <QApplication>
#include <QBuffer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "data/data_recorder.h"
#include "data/export/utf8_path.h"
#include "l10n/display_texts.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/records/lab_sheet.h"
#include "ui/features/records/lab_sheet_dialog.h"
#include "ui/features/records/lesson_history_sheet.h"
#include "ui/features/records/record_chart.h"
#include "ui/features/records/record_chart_view.h"
#include "ui/features/records/record_table.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"
#include "ui/modal/confirm_dialog.h"
#include "ui/modal/modal_layer.h"
#include "ui/modal/sheet_header.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_models.h"
#include "ui/shell/compact_snack_bar.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {

// Null `models` means that the models are found through the parent. Otherwise the sheet publishes
// its own set to its children and puts the header into browsing mode.
RecordSheet::RecordSheet(QWidget* parent, const AppModels* models) : QWidget(parent) {
    setObjectName("recordSheet");
    if (models != nullptr) {
        // Before any child looks its models up.
        models->publishTo(*this);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    header_ = new SheetHeader(this);
    header_->setBrowsing(models != nullptr);
    layout->addWidget(header_);
    views_ = new QStackedWidget(this);
    table_ = new RecordTable(this);
    views_->addWidget(table_);
    chartView_ = new RecordChartView(this);
    views_->addWidget(chartView_);
    layout->addWidget(views_, 1);
    // A widget can sit in one footer at a time, so each view gets a switch of its own, built alike
    // and calling the same showView().
    const auto viewSwitch = [this] {
        auto* control =
            new SegmentedControl({[](const AppTexts& l10n) { return qs(l10n.recordsTableView); },
                                  [](const AppTexts& l10n) { return qs(l10n.recordsChartView); }},
                                 this, [this](int view) { showView(view); });
        control->setObjectName("recordView");
        control->setSelected(0);
        watchAppearance(*control, [control] { fitSegmentsToTexts(*control); });
        // The first fit is made by hand; the watch above repeats it when the appearance changes
        // and the texts may need other widths.
        fitSegmentsToTexts(*control);
        return control;
    };
    tableSwitch_ = viewSwitch();
    // The table takes the switch over into its own footer, so from here on it is shown and hidden
    // together with that view.
    table_->setFooterLead(*tableSwitch_);
    chartSwitch_ = viewSwitch();
    chartView_->setFooterLead(*chartSwitch_);
    connect(&header_->exportButton(), &LiveButton::clicked, this, [this] { exportRows(); });
    connect(&header_->clearButton(), &IconButton::clicked, this, [this] { confirmClear(); });
    connect(&header_->historyButton(), &IconButton::clicked, this,
            [this] { LessonHistorySheet::open(*this); });
    connect(&chartView_->saveButton(), &LiveButton::clicked, this, [this] { saveChart(); });
    connect(&chartView_->pdfButton(), &LiveButton::clicked, this, [this] { exportLabSheet(); });
    // Without rows there is nothing to chart: the sheet shows the table's empty state.
    watchModel<DataRecorder>(*this, [this] {
        if (readModel<DataRecorder>(*this).isEmpty()) {
            showView(0);
        }
    });
}

RecordSheet& RecordSheet::open(QWidget& from) {
    // The window is the parent from the start, so the constructor's model lookups work before the
    // modal layer receives the sheet.
    return show(from, new RecordSheet(from.window(), nullptr));
}

RecordSheet& RecordSheet::open(QWidget& from, const AppModels& models) {
    return show(from, new RecordSheet(from.window(), &models));
}

RecordSheet& RecordSheet::show(QWidget& from, RecordSheet* sheet) {
    ModalLayer& layer = ModalLayer::open(from, sheet,
                                         {.kind = ModalLayer::Kind::dialog,
                                          .maxWidth = preferredWidth,
                                          .preferredHeight = preferredHeight,
                                          .inset = windowInset,
                                          .verticalReserve = heightReserve,
                                          .lightScrim = true,
                                          .scrollContent = false});
    // A closed sheet may still exist for a while, so a live pointer alone does not prove that it
    // is on screen; the exports test open_ as well. With the sheet as context, the connection ends
    // when the sheet is destroyed.
    QObject::connect(&layer, &ModalLayer::closed, sheet, [sheet] { sheet->open_ = false; });
    return *sheet;
}

int RecordSheet::view() const {
    return views_->currentIndex();
}

// Brings up the table (0) or the chart (1). Without rows any request ends at the table; with rows
// the number is clamped, so 5 gives the chart and -2 the table.
void RecordSheet::showView(int view) {
    const bool rows = !readModel<DataRecorder>(*this).isEmpty();
    const int shown = rows ? std::clamp(view, 0, 1) : 0;
    SegmentedControl& now = shown == 0 ? *tableSwitch_ : *chartSwitch_;
    SegmentedControl& before = shown == 0 ? *chartSwitch_ : *tableSwitch_;
    // The switch that was used hides with its view: the focus goes to its twin in the other.
    const bool switchHadFocus = before.isAncestorOf(QApplication::focusWidget());
    views_->setCurrentIndex(shown);
    // Both switches are set, not just the visible one, so the twin is already right when its view
    // comes up.
    tableSwitch_->setSelected(shown);
    chartSwitch_->setSelected(shown);
    if (switchHadFocus) {
        now.segment(shown).setFocus(Qt::TabFocusReason);
    }
}

void RecordSheet::exportRows() {
    // Nobody waits for the task: the click returns, and the coroutine reports its own result.
    startWithoutWaiting(exportCsv(this, readModel<DataRecorder>(*this),
                                  readModel<LocaleController>(*this).isEnglish()));
}

// Static, with the sheet as a guarded pointer: a member coroutine would hold a plain `this` across
// the wait. The recorder comes by reference and must outlive the export.
Task<void> RecordSheet::exportCsv(QPointer<RecordSheet> sheet, DataRecorder& recorder,
                                  bool english) {
    // The file's labels keep the language in use at the click. The message below is worded in the
    // language active when the export ends.
    const AppTexts& labels = lookupAppLocalizations(english ? "en" : "zh");
    std::optional<std::filesystem::path> path;
    std::optional<std::string> failure;
    try {
        Task<std::optional<std::filesystem::path>> exporting = recorder.exportCsv(
            std::string(labels.csvFilePrefix),
            [&labels](const SnapshotEntry& entry) { return snapshotColumnLabel(labels, entry); },
            std::string(labels.timeHeader));
        // The task stays in a named local, so it lives in the coroutine's frame until the wait is
        // over.
        path = co_await exporting;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Looked at again after the wait, when the sheet may be gone or closed. The file is written
    // all the same; just the message is dropped.
    if (sheet == nullptr || !sheet->open_) {
        co_return;
    }
    const AppTexts& l10n = activeLocalizations(*sheet);
    if (failure) {
        sheet->showMessage(l10n.exportFailed(*failure));
    } else if (path) {
        // A missing path without a failure is a result of its own: there were no rows to write.
        sheet->showMessage(l10n.savedTo(utf8FromPath(*path)));
    } else {
        sheet->showMessage(std::string(l10n.noRecordsToExport));
    }
}

void RecordSheet::saveChart() {
    // The picture is taken at the click and passed by value, so later changes to the chart do not
    // reach the file.
    startWithoutWaiting(savePng(this, readModel<DataRecorder>(*this),
                                readModel<LocaleController>(*this).isEnglish(),
                                chartView_->chart().picture()));
}

// Saved like the CSV export: the same folder, a name of the same kind, the same messages.
Task<void> RecordSheet::savePng(QPointer<RecordSheet> sheet, DataRecorder& recorder, bool english,
                                QImage picture) {
    const AppTexts& labels = lookupAppLocalizations(english ? "en" : "zh");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::optional<std::filesystem::path> path;
    std::optional<std::string> failure;
    // Encoding happens in memory before the first wait, and a failure here skips the writing but
    // still arrives at the shared message below.
    if (!picture.save(&buffer, "PNG")) {
        failure = labels.pictureNotMade;
    } else {
        try {
            // The length is passed along because PNG data contains zero bytes, at which a plain C
            // string would end.
            Task<std::filesystem::path> saving = recorder.exportFile(
                std::string(labels.chartFilePrefix), "png",
                std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            path = co_await saving;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (sheet == nullptr || !sheet->open_) {
        co_return;
    }
    const AppTexts& l10n = activeLocalizations(*sheet);
    // Without a failure exportFile() has returned a path, so reading *path is valid in that
    // branch.
    sheet->showMessage(failure ? l10n.exportFailed(*failure) : l10n.savedTo(utf8FromPath(*path)));
}

void RecordSheet::exportLabSheet() {
    // The dialog calls back later with the chosen title, by which time the sheet may be gone;
    // hence the guarded pointer and its test before use.
    LabSheetDialog::open(*this, [sheet = QPointer<RecordSheet>(this)](std::string title) {
        if (sheet != nullptr) {
            startWithoutWaiting(savePdf(sheet, readModel<DataRecorder>(*sheet),
                                        readModel<LocaleController>(*sheet).isEnglish(),
                                        std::move(title)));
        }
    });
}

// Made on the writer's thread from a copy of the rows, since a long table takes a while, and
// saved like the CSV export: the same folder, a name of the same kind, the same messages.
Task<void> RecordSheet::savePdf(QPointer<RecordSheet> sheet, DataRecorder& recorder, bool english,
                                std::string title) {
    const AppTexts& labels = lookupAppLocalizations(english ? "en" : "zh");
    // The sheet is read here without a test, so the coroutine must be started while it is alive;
    // exportLabSheet() tests it just before the call.
    const RecordChartContent shown = sheet->chartView_->chart().content();
    // Paper is white: the light theme of the accent on screen.
    const AppPalette paper = readModel<ThemeController>(*sheet).lightTheme().palette();
    // The captures copy rows, columns and chart settings, so the work does not touch the sheet or
    // the recorder's changing data. The time is that of the request, not of the moment the file is
    // made. The labels alone go by reference and must stay valid until the work is done.
    auto make = [&labels, paper, title = std::move(title), records = shown.records,
                 columns = shown.columns, kind = shown.kind, xKey = shown.xKey, yKey = shown.yKey,
                 model = shown.fitModel, hidden = shown.hiddenKeys,
                 madeAt = std::chrono::system_clock::now()] {
        const QByteArray pdf =
            LabSheet(paper, labels)
                .pdf({title, madeAt, {records, columns, kind, xKey, yKey, model, hidden}});
        // The function returns the file's bytes, so throwing is how it reports failure; an empty
        // string would pass for content.
        if (pdf.isEmpty()) {
            throw std::runtime_error(std::string(labels.labSheetNotMade));
        }
        return std::string(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    };
    std::optional<std::filesystem::path> path;
    std::optional<std::string> failure;
    try {
        Task<std::filesystem::path> saving =
            recorder.exportFile(std::string(labels.labSheetFilePrefix), "pdf", std::move(make));
        path = co_await saving;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (sheet == nullptr || !sheet->open_) {
        co_return;
    }
    const AppTexts& l10n = activeLocalizations(*sheet);
    sheet->showMessage(failure ? l10n.exportFailed(*failure) : l10n.savedTo(utf8FromPath(*path)));
}

void RecordSheet::showMessage(const std::string& message) {
    // Shown on the window rather than on the sheet.
    showCompactSnackBar(*window(), qs(message), messageDuration);
}

void RecordSheet::confirmClear() {
    // The callback captures the recorder and not the sheet, so confirming needs no live sheet, but
    // the recorder must outlast the dialog. Once the recorder reports that it is empty, the watch
    // set up in the constructor returns the sheet to the table.
    ConfirmDialog::open(
        *this,
        {.title = [](const AppTexts& l10n) { return qs(l10n.clearAllRecordsQuestion); },
         .message = [](const AppTexts& l10n) { return qs(l10n.clearRecordsWarning); },
         .cancel = [](const AppTexts& l10n) { return qs(l10n.cancel); },
         .confirm = [](const AppTexts& l10n) { return qs(l10n.clearRecords); }},
        [recorder = &readModel<DataRecorder>(*this)] { recorder->clear(); });
}

}  // namespace quorvel
