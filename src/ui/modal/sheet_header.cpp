/*
 * Builds the record sheet's header row and keeps it in step with the DataRecorder published above
 * it. The constructor makes the texts and buttons, registers a watch on the recorder and then sets
 * the first state through rebuild(). Recorder changes and setBrowsing() go through the same
 * rebuild(), so one place decides the summary and which buttons show. Only the close button is
 * connected here; the others are handed out through accessors.
 */
#include "ui/modal/sheet_header.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/data_recorder.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {

SheetHeader::SheetHeader(QWidget* parent) : QWidget(parent) {
    setObjectName("sheetHeader");
    // The parent must not be null and must stand on or below a root with published models, or
    // readModel() throws std::logic_error. The summary's text function keeps this reference, so
    // the recorder has to outlive the label.
    DataRecorder& recorder = readModel<DataRecorder>(*parent);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new LiveLabel([](const AppTexts& l10n) { return qs(l10n.records); },
                                TextStyleRole::headlineSmall, &AppPalette::textPrimary, this);
    title->setObjectName("sheetTitle");
    texts->addWidget(title);
    summary_ = new LiveLabel(
        [&recorder](const AppTexts& l10n) {
            if (recorder.isEmpty()) {
                return qs(l10n.recordsEmptySummary);
            }
            const std::size_t rows = recorder.records().size();
            return qs(recorder.isSaving() ? l10n.recordsSummary(rows)
                                          : l10n.recordsSummaryUnsaved(rows));
        },
        TextStyleRole::bodySmall, &AppPalette::textMuted, this);
    summary_->setObjectName("sheetSubtitle");
    texts->addWidget(summary_);
    layout->addLayout(texts, 1);

    // The circling arrow: back to what was recorded before.
    history_ = new IconButton(
        QStringLiteral("restart_alt"), [](const AppTexts& l10n) { return qs(l10n.earlierLessons); },
        this);
    history_->setObjectName("earlierLessons");
    layout->addWidget(history_, 0, Qt::AlignVCenter);
    export_ = new LiveButton(
        LiveButton::Role::outlined, [](const AppTexts& l10n) { return qs(l10n.exportCsv); }, this,
        QStringLiteral("download"));
    export_->setObjectName("exportCsv");
    new PressableScale(*export_);
    layout->addWidget(export_, 0, Qt::AlignVCenter);
    clear_ = new IconButton(
        QStringLiteral("delete_outline"),
        [](const AppTexts& l10n) { return qs(l10n.clearAllRecordsQuestion); }, this);
    clear_->setObjectName("clearRecords");
    layout->addWidget(clear_, 0, Qt::AlignVCenter);
    close_ = new IconButton(
        QStringLiteral("close"), [](const AppTexts& l10n) { return qs(l10n.closeTooltip); }, this);
    close_->setObjectName("sheetClose");
    // The layer is looked up at the click, so the header can be built before its sheet is put into
    // a layer. Outside a layer the click does nothing.
    connect(close_, &IconButton::clicked, this, [this] {
        if (ModalLayer* layer = ModalLayer::of(*this)) {
            layer->close();
        }
    });
    layout->addWidget(close_, 0, Qt::AlignVCenter);

    watchModel<DataRecorder>(*this, [this] { rebuild(); });
    // Must come after all the controls above exist, because it refreshes the summary and shows or
    // hides the buttons.
    rebuild();
}

void SheetHeader::setBrowsing(bool browsing) {
    browsing_ = browsing;
    rebuild();
}

void SheetHeader::rebuild() {
    const DataRecorder& recorder = readModel<DataRecorder>(*this);
    const bool rows = !recorder.isEmpty();
    summary_->refresh();
    // Does not depend on rows: an empty recorder with a lesson store shows this button and close,
    // but neither export nor clear.
    history_->setVisible(!browsing_ && recorder.lessonStore() != nullptr);
    export_->setVisible(rows);
    clear_->setVisible(rows && !browsing_);
}

}  // namespace quorvel
