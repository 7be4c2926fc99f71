/*
 * Builds a form from a heading, a line edit and two buttons, and hands the edited title to a
 * callback. Both buttons and Enter lead to answer, which closes the modal layer and then calls the
 * callback only for a save. Dialogs are made through open, which puts them into a layer; without
 * one, answer does nothing.
 */
#include "ui/features/records/lab_sheet_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/controls/live_button.h"
#include "ui/controls/live_label.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/app_font.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {

LabSheetDialog::LabSheetDialog(QWidget* parent, std::function<void(std::string title)> onSave)
    : QWidget(parent), onSave_(std::move(onSave)) {
    setObjectName("labSheetDialog");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(0);
    auto* heading = new LiveLabel([](const AppTexts& l10n) { return qs(l10n.labSheetDialogTitle); },
                                  TextStyleRole::titleLarge, &AppPalette::textPrimary, this);
    layout->addWidget(heading);
    layout->addSpacing(16);
    auto* name = new LiveLabel([](const AppTexts& l10n) { return qs(l10n.labSheetTitleField); },
                               TextStyleRole::labelLarge, &AppPalette::textMuted, this);
    layout->addWidget(name);
    layout->addSpacing(6);
    title_ = new QLineEdit(this);
    title_->setObjectName("labSheetTitle");
    title_->setFont(textFont(TextStyleRole::bodyLarge));
    title_->setMinimumHeight(40);
    // Set once, here: a later change of language leaves the text alone, as the user may have
    // edited it.
    title_->setText(qs(activeLocalizations(*this).labSheetDefaultTitle));
    title_->selectAll();
    name->setBuddy(title_);
    layout->addWidget(title_);
    layout->addSpacing(22);
    connect(title_, &QLineEdit::returnPressed, this, [this] { answer(true); });

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch();
    cancel_ = new LiveButton(
        LiveButton::Role::text, [](const AppTexts& l10n) { return qs(l10n.cancel); }, this);
    cancel_->setObjectName("labSheetCancel");
    connect(cancel_, &LiveButton::clicked, this, [this] { answer(false); });
    actions->addWidget(cancel_);
    save_ = new LiveButton(
        LiveButton::Role::filled, [](const AppTexts& l10n) { return qs(l10n.labSheetSave); }, this);
    save_->setObjectName("labSheetSave");
    new PressableScale(*save_);
    connect(save_, &LiveButton::clicked, this, [this] { answer(true); });
    actions->addWidget(save_);
    layout->addLayout(actions);

    // The labels and buttons take functions of the language texts, but the field holds plain
    // values, so its accessible name and font have to be set again on a change.
    watchAppearance(*this, [this] {
        title_->setAccessibleName(qs(activeLocalizations(*this).labSheetTitleField));
        title_->setFont(textFont(TextStyleRole::bodyLarge));
    });
    title_->setAccessibleName(qs(activeLocalizations(*this).labSheetTitleField));
}

void LabSheetDialog::answer(bool save) {
    // A second answer, such as Enter pressed while the layer is closing, is dropped here, so the
    // callback runs at most once.
    ModalLayer* layer = ModalLayer::of(*this);
    if (layer == nullptr || layer->isClosing()) {
        return;
    }
    // Spaces around the title go: "  Ohm  " becomes "Ohm", and a title of nothing but spaces
    // counts as empty.
    std::string title = title_->text().trimmed().toStdString();
    if (title.empty()) {
        title = activeLocalizations(*this).labSheetDefaultTitle;
    }
    // Copied before the close, as the title was, so that nothing after it reads a member. The
    // callback can then run even if closing destroys the dialog.
    auto onSave = onSave_;
    layer->close();
    // An empty std::function throws when it is called, so onSave is tested as well.
    if (save && onSave) {
        onSave(std::move(title));
    }
}

LabSheetDialog& LabSheetDialog::open(QWidget& from, std::function<void(std::string title)> onSave) {
    auto* dialog = new LabSheetDialog(from.window(), std::move(onSave));
    ModalLayer::open(from, dialog,
                     {.kind = ModalLayer::Kind::dialog,
                      .maxWidth = maxWidth,
                      .inset = 24,
                      .verticalReserve = 48});
    // The focus is asked for last, once the dialog is in its layer.
    dialog->title_->setFocus(Qt::OtherFocusReason);
    return *dialog;
}

}  // namespace quorvel
