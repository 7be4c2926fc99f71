/*
 * Offers one row for each kind of sensor and reports the chosen kind to a callback. open() creates
 * the menu and hands it to a ModalLayer; a click on a row goes to choose(), which closes that
 * layer and then runs the callback. Closing the layer in another way does not pass through
 * choose(), so nothing is reported.
 */
#include "ui/features/add_sensor/add_sensor_menu.h"

#include <QVBoxLayout>

#include "ui/controls/choice_row.h"
#include "ui/modal/modal_layer.h"
#include "ui/modal/sheet_title_bar.h"
#include "ui/shell/qt_string.h"

namespace quorvel {

AddSensorMenu::AddSensorMenu(QWidget* parent, std::function<void(AddSensorChoice)> onChosen)
    : QWidget(parent), onChosen_(std::move(onChosen)) {
    setObjectName("addSensorMenu");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 24);
    layout->setSpacing(0);
    layout->addWidget(
        new SheetTitleBar([](const AppTexts& l10n) { return qs(l10n.addSensor); }, this));
    layout->addSpacing(14);
    // Colour and label are a palette field and a function of the texts rather than finished
    // values, so a row is not tied to the theme and language in use when it is built.
    struct Choice {
        AddSensorChoice choice;
        const char* name;
        const char* icon;
        LiveLabel::ColorField color;
        LiveLabel::Text label;
    };
    const Choice choices[] = {
        {AddSensorChoice::bluetooth, "choiceBluetooth", "bluetooth", &AppPalette::accentPrimary,
         [](const AppTexts& l10n) { return qs(l10n.addChoiceBluetooth); }},
        {AddSensorChoice::wired, "choiceWired", "usb", &AppPalette::accentSecondary,
         [](const AppTexts& l10n) { return qs(l10n.addChoiceWired); }},
        {AddSensorChoice::virtualSensor, "choiceVirtual", "auto_awesome", &AppPalette::warning,
         [](const AppTexts& l10n) { return qs(l10n.addChoiceVirtual); }},
    };
    for (const Choice& choice : choices) {
        auto* row = new ChoiceRow(choice.icon, choice.color, choice.label, this);
        row->setObjectName(choice.name);
        // Captures the enum value, because the table of choices is gone once the constructor
        // returns.
        connect(row, &ChoiceRow::clicked, this, [this, value = choice.choice] { choose(value); });
        layout->addWidget(row);
        layout->addSpacing(4);
    }
}

void AddSensorMenu::choose(AddSensorChoice choice) {
    ModalLayer* layer = ModalLayer::of(*this);
    // A click that arrives while the layer is already closing, or with no layer around the menu,
    // is dropped, so that it does not report another choice.
    if (layer == nullptr || layer->isClosing()) {
        return;
    }
    // The layer (and this menu) goes later; the callback may open the next sheet at once.
    auto onChosen = onChosen_;
    layer->close();
    // An empty callback is allowed; the menu then just closes.
    if (onChosen) {
        onChosen(choice);
    }
}

AddSensorMenu& AddSensorMenu::open(QWidget& from, std::function<void(AddSensorChoice)> onChosen) {
    auto* menu = new AddSensorMenu(from.window(), std::move(onChosen));
    ModalLayer::open(from, menu, {.kind = ModalLayer::Kind::bottomSheet, .maxWidth = maxWidth});
    // The menu goes away with its layer, so the reference must not be kept beyond closing.
    return *menu;
}

}  // namespace quorvel
