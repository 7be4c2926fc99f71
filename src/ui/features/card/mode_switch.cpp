/*
 * Shows the display modes as a row of buttons or as one button with a menu, and reports choices
 * through a callback. A click does not change mode_ here: the owner answers the callback with
 * setMode(), which moves the selection. setCompact() swaps the two forms through arrange(), which
 * also resizes the widget.
 */
#include "ui/features/card/mode_switch.h"

#include <QMenu>
#include <QPainter>

#include "ui/features/card/card_icon_button.h"
#include "ui/features/card/display_mode_glyph.h"
#include "ui/features/card/mode_button.h"
#include "ui/shell/active_localizations.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_style.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
ModeSwitch::ModeSwitch(std::function<void(DisplayMode)> onChanged, QWidget& parent)
    : QWidget(&parent), onChanged_(std::move(onChanged)) {
    for (std::size_t i = 0; i < displayModes.size(); ++i) {
        const DisplayMode mode = displayModes[i];
        // Stored in the order of displayModes, which has to match the enumerator values because
        // button() uses the value as the index.
        buttons_[i] = new ModeButton(mode, *this);
        connect(buttons_[i], &QAbstractButton::clicked, this, [this, mode] { onChanged_(mode); });
    }
    // The compact form: the current mode's glyph on one button that opens the mode menu.
    menuButton_ = new CardIconButton(
        ModeButton::glyphSize,
        [this](QPainter& painter, const QRectF& area) {
            // Reads mode_ when it paints, so setMode() only has to ask for a repaint.
            DisplayModeGlyph::paint(painter, area, mode_, qColor(appPalette(*this).textPrimary));
        },
        *this);
    connect(menuButton_, &QAbstractButton::clicked, this, [this] { openMenu(); });
    // mode_ already starts as digital, the first button, so setMode(digital) would return early
    // and leave nothing selected.
    buttons_[0]->setSelected(true);
    retranslate();
    arrange();
}

ModeButton& ModeSwitch::button(DisplayMode mode) const {
    return *buttons_[static_cast<std::size_t>(mode)];
}

QAbstractButton& ModeSwitch::menuButton() const {
    return *menuButton_;
}

void ModeSwitch::setMode(DisplayMode mode) {
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    for (ModeButton* button : buttons_) {
        button->setSelected(button->mode() == mode);
    }
    menuButton_->update();
}

void ModeSwitch::setCompact(bool compact) {
    if (compact != compact_) {
        compact_ = compact;
        arrange();
    }
}

void ModeSwitch::retranslate() {
    const AppTexts& l10n = activeLocalizations(*this);
    for (ModeButton* button : buttons_) {
        button->setLabel(qs(displayModeLabel(l10n, button->mode())));
    }
    menuButton_->setLabel(qs(l10n.displayMode));
}

void ModeSwitch::arrange() {
    for (ModeButton* button : buttons_) {
        button->setVisible(!compact_);
    }
    menuButton_->setVisible(compact_);
    if (compact_) {
        menuButton_->move(0, 0);
    } else {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            buttons_[i]->move(static_cast<int>(i) * ModeButton::targetSize, 0);
        }
    }
    // The full form is 4 × 44 = 176 pixels wide, the compact one 44. The size is fixed at once, so
    // a parent can place the switch by its width() right after setCompact().
    setFixedSize(sizeHint());
}

QSize ModeSwitch::sizeHint() const {
    const int buttons = compact_ ? 1 : static_cast<int>(buttons_.size());
    return {buttons * ModeButton::targetSize, ModeButton::targetSize};
}

void ModeSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColor(appPalette(*this).surfaceMuted));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

void ModeSwitch::openMenu() {
    const AppTexts& l10n = activeLocalizations(*this);
    const AppPalette& palette = appPalette(*this);
    auto* menu = new QMenu(this);
    // Each opening builds a new menu with the current labels and colours, and closing it frees it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("displayModeMenu"));
    AppStyle::setMenuItemBox(*menu, menuRowHeight, QMargins(10, 0, 16, 0), 10);
    // The glyphs are rendered for the screen's pixel ratio, so that they stay sharp on
    // high-density displays.
    const double ratio = devicePixelRatioF();
    for (const DisplayMode mode : displayModes) {
        // The current mode stands out by the stronger text colour.
        const QColor color = qColor(mode == mode_ ? palette.textPrimary : palette.textMuted);
        QAction* action =
            menu->addAction(QIcon(DisplayModeGlyph::pixmap(mode, menuGlyphSize, color, ratio)),
                            qs(displayModeLabel(l10n, mode)));
        connect(action, &QAction::triggered, this, [this, mode] { onChanged_(mode); });
    }
    // popup() returns at once; the choice arrives later through the triggered signal.
    menu->popup(mapToGlobal(QPoint(0, height())));
}

}  // namespace quorvel
