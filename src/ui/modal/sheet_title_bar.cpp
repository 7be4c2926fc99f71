/*
 * Builds a title row for a sheet: a title, an optional subtitle beneath it and a close button that
 * closes the surrounding ModalLayer. The texts are functions handed on to the labels.
 */
#include "ui/modal/sheet_title_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/controls/icon_button.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/qt_string.h"

namespace quorvel {

SheetTitleBar::SheetTitleBar(LiveLabel::Text title, QWidget* parent, LiveLabel::Text subtitle)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new LiveLabel(std::move(title), TextStyleRole::headlineSmall, &AppPalette::textPrimary,
                           this);
    title_->setObjectName("sheetTitle");
    texts->addWidget(title_);
    // Without a subtitle function no second label is created, so no empty line takes up space.
    if (subtitle) {
        subtitle_ = new LiveLabel(std::move(subtitle), TextStyleRole::bodySmall,
                                  &AppPalette::textMuted, this);
        subtitle_->setObjectName("sheetSubtitle");
        texts->addWidget(subtitle_);
    }
    layout->addLayout(texts, 1);
    close_ = new IconButton(
        QStringLiteral("close"), [](const AppTexts& l10n) { return qs(l10n.closeTooltip); }, this);
    close_->setObjectName("sheetClose");
    connect(close_, &IconButton::clicked, this, [this] {
        // Searched for at click time, so the bar can be built before it is put into a layer.
        if (ModalLayer* layer = ModalLayer::of(*this)) {
            layer->close();
        }
    });
    // Top alignment keeps the button level with the title when a subtitle makes the row taller.
    layout->addWidget(close_, 0, Qt::AlignTop);
}

}  // namespace quorvel
