/*
 * Lays out a title, a message and a right-aligned button row, and shows them in a ModalLayer of
 * the dialog kind. Both buttons go through answer(), which looks up the enclosing layer, closes it
 * and then runs the matching callback. Closing the layer in another way, such as Escape or a press
 * on the barrier, runs neither callback.
 */
#include "ui/modal/confirm_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/controls/live_button.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/active_theme.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {

ConfirmDialog::ConfirmDialog(QWidget* parent, Texts texts, std::function<void()> onConfirmed,
                             std::function<void()> onDeclined)
    : QWidget(parent), onConfirmed_(std::move(onConfirmed)), onDeclined_(std::move(onDeclined)) {
    setObjectName("confirmDialog");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(0);
    auto* title = new LiveLabel(std::move(texts.title), TextStyleRole::titleLarge,
                                &AppPalette::textPrimary, this);
    title->setObjectName("confirmTitle");
    layout->addWidget(title);
    layout->addSpacing(14);
    auto* message = new LiveLabel(std::move(texts.message), TextStyleRole::bodyMedium,
                                  &AppPalette::textMuted, this);
    message->setObjectName("confirmMessage");
    layout->addWidget(message);
    layout->addSpacing(22);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch();
    cancel_ = new LiveButton(LiveButton::Role::text, std::move(texts.cancel), this);
    cancel_->setObjectName("confirmCancel");
    connect(cancel_, &LiveButton::clicked, this, [this] { answer(false); });
    actions->addWidget(cancel_);
    confirm_ = new LiveButton(LiveButton::Role::filled, std::move(texts.confirm), this);
    confirm_->setObjectName("confirmYes");
    new PressableScale(*confirm_);
    connect(confirm_, &LiveButton::clicked, this, [this] { answer(true); });
    actions->addWidget(confirm_);
    layout->addLayout(actions);
}

void ConfirmDialog::answer(bool yes) {
    ModalLayer* layer = ModalLayer::of(*this);
    // Once the layer is closing, a second click must not answer again.
    if (layer == nullptr || layer->isClosing()) {
        return;
    }
    // Copied to a local so that the call needs nothing from this dialog, which close() has already
    // scheduled for deletion. Closing first also means that a callback opening another dialog
    // finds this layer out of the way and the focus restored.
    auto answered = yes ? onConfirmed_ : onDeclined_;
    layer->close();
    if (answered) {
        answered();
    }
}

ConfirmDialog& ConfirmDialog::open(QWidget& from, Texts texts, std::function<void()> onConfirmed,
                                   std::function<void()> onDeclined) {
    // The window is only the first parent; the layer then moves the dialog into its panel, which
    // owns it from there on.
    auto* dialog = new ConfirmDialog(from.window(), std::move(texts), std::move(onConfirmed),
                                     std::move(onDeclined));
    ModalLayer::open(from, dialog,
                     {.kind = ModalLayer::Kind::dialog,
                      .maxWidth = maxWidth,
                      .inset = 24,
                      .verticalReserve = 48});
    return *dialog;
}

}  // namespace quorvel
