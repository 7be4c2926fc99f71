/*
 * Builds the content of the record dialog, places it in a modal layer and wires export and clear
 * to the recorder. Export runs as a coroutine that can finish after the dialog has gone, so its
 * outcome is shown only if the sheet still exists and is still open. Clearing passes through a
 * confirmation dialog first.
 */
#include "ui/features/sheets/record_sheet.h"

#include <QVBoxLayout>
#include <exception>

#include "data/data_recorder.h"
#include "data/export/utf8_path.h"
#include "l10n/display_texts.h"
#include "ui/core/active_localizations.h"
#include "ui/core/active_theme.h"
#include "ui/core/compact_snack_bar.h"
#include "ui/core/watch.h"
#include "ui/features/sheets/confirm_dialog.h"
#include "ui/features/sheets/icon_button.h"
#include "ui/features/sheets/live_button.h"
#include "ui/features/sheets/modal_layer.h"
#include "ui/features/sheets/record_table.h"
#include "ui/features/sheets/sheet_header.h"
#include "ui/logic/locale_controller.h"

namespace quorvel {
namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

RecordSheet::RecordSheet(QWidget* parent) : QWidget(parent) {
    setObjectName("recordSheet");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    header_ = new SheetHeader(this);
    layout->addWidget(header_);
    table_ = new RecordTable(this);
    // The stretch factor gives the table the height that the header leaves over.
    layout->addWidget(table_, 1);
    connect(&header_->exportButton(), &LiveButton::clicked, this, [this] { exportRows(); });
    connect(&header_->clearButton(), &IconButton::clicked, this, [this] { confirmClear(); });
}

RecordSheet& RecordSheet::open(QWidget& from) {
    auto* sheet = new RecordSheet(from.window());
    ModalLayer& layer = ModalLayer::open(from, sheet,
                                         {.kind = ModalLayer::Kind::dialog,
                                          .maxWidth = preferredWidth,
                                          .preferredHeight = preferredHeight,
                                          .inset = windowInset,
                                          .verticalReserve = heightReserve,
                                          .lightScrim = true,
                                          .scrollContent = false});
    // The sheet can outlive the closing of its layer, so a flag records the closing for an export
    // still running. With the sheet as context object, Qt drops the connection when the sheet is
    // destroyed.
    QObject::connect(&layer, &ModalLayer::closed, sheet, [sheet] { sheet->open_ = false; });
    return *sheet;
}

// The language is read here, before the export starts, so one file has its prefix and headers in
// one language even if the user switches meanwhile.
void RecordSheet::exportRows() {
    startWithoutWaiting(exportCsv(this, readModel<DataRecorder>(*this),
                                  readModel<LocaleController>(*this).isEnglish()));
}

// Static, with a QPointer in place of this, because the sheet may be destroyed while the coroutine
// is suspended. The recorder is held by plain reference and must outlive the export.
Task<void> RecordSheet::exportCsv(QPointer<RecordSheet> sheet, DataRecorder& recorder,
                                  bool english) {
    const AppLocalizations& labels = lookupAppLocalizations(english ? "en" : "zh");
    std::optional<std::filesystem::path> path;
    std::optional<std::string> failure;
    try {
        Task<std::optional<std::filesystem::path>> exporting = recorder.exportCsv(
            labels.csvFilePrefix(),
            [&labels](const SnapshotEntry& entry) { return snapshotColumnLabel(labels, entry); },
            labels.timeHeader());
        path = co_await exporting;
    } catch (const std::exception& error) {
        // Copies the text, since the exception object ends with this handler.
        failure = error.what();
    }
    // The pointer covers a destroyed sheet, the flag one that is closed but not yet deleted. The
    // null test has to come first.
    if (sheet == nullptr || !sheet->open_) {
        co_return;
    }
    // Looked up after the wait, so the message follows the language in use now, which may differ
    // from that of the file.
    const AppLocalizations& l10n = activeLocalizations(*sheet);
    std::string message;
    if (failure) {
        message = l10n.exportFailed(*failure);
    } else if (path) {
        message = l10n.savedTo(utf8FromPath(*path));
    } else {
        // No path and no exception is taken to mean that there was nothing to write.
        message = l10n.noRecordsToExport();
    }
    showCompactSnackBar(*sheet->window(), qs(message), messageDuration);
}

void RecordSheet::confirmClear() {
    // The texts are passed as functions of the localizations, not as finished strings. The confirm
    // action captures the recorder instead of the sheet, so it doesn't depend on the sheet being
    // alive.
    ConfirmDialog::open(
        *this,
        {.title = [](const AppLocalizations& l10n) { return qs(l10n.clearAllRecordsQuestion()); },
         .message = [](const AppLocalizations& l10n) { return qs(l10n.clearRecordsWarning()); },
         .cancel = [](const AppLocalizations& l10n) { return qs(l10n.cancel()); },
         .confirm = [](const AppLocalizations& l10n) { return qs(l10n.clearRecords()); }},
        [recorder = &readModel<DataRecorder>(*this)] { recorder->clear(); });
}

}  // namespace quorvel
