/*
 * Gives option buttons their own accessible interface, created by a factory that the first
 * button's constructor installs. Actions from assistive technology are turned into click(), so
 * they emit the same signals as a mouse click, and the check mark moves only when setChecked() is
 * called.
 */
#include "ui/controls/option_button.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quorvel {
namespace {

class OptionButtonAccessible final : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(OptionButton& button)
        : QAccessibleWidget(&button, QAccessible::RadioButton) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        // Only an empty name falls back to the button's text, so an accessible name set explicitly
        // wins; other kinds of text pass through unchanged.
        return kind == QAccessible::Name && text.isEmpty() ? button().text() : text;
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button().isChecked();
        state.pressed = button().isDown();
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        QStringList names;
        // A disabled button offers neither of its own actions, leaving just those of the base
        // class.
        if (button().isEnabled()) {
            names << toggleAction() << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            button().click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    // The cast holds because the constructor accepts nothing but an OptionButton.
    [[nodiscard]] OptionButton& button() const { return *static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* optionButtonAccessible(const QString&, QObject* object) {
    auto* button = qobject_cast<OptionButton*>(object);
    // Qt asks the factory about other objects too; null tells it to try elsewhere. Once returned,
    // the interface belongs to Qt.
    return button != nullptr ? new OptionButtonAccessible(*button) : nullptr;
}

}  // namespace

OptionButton::OptionButton(QWidget* parent) : QAbstractButton(parent) {
    // Before any interface of such a button is asked for; Qt keeps the factory for the process.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&optionButtonAccessible);
        return true;
    }();
    static_cast<void>(factoryInstalled);
    // Without this setChecked() would have no effect, and the owner could not show its choice.
    setCheckable(true);
}

}  // namespace quorvel
