#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace quorvel::testing {

// What assistive technology sees of `widget`.
inline QAccessibleInterface& accessible(QWidget& widget) {
    return *QAccessible::queryAccessibleInterface(&widget);
}

// The actions `widget` offers a screen reader or a switch device, the default first.
inline QStringList accessibleActions(QWidget& widget) {
    QAccessibleActionInterface* actions = accessible(widget).actionInterface();
    return actions != nullptr ? actions->actionNames() : QStringList();
}

// Does `action` as a screen reader or a switch device would; false when `widget` does not offer
// it. Qt presses a plain button by an animated click, which acts 100 ms later: this waits for it.
inline bool doAccessibleAction(QWidget& widget, const QString& action) {
    if (!accessibleActions(widget).contains(action)) {
        return false;
    }
    const QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(&widget);
    accessible(widget).actionInterface()->doAction(action);
    if (button != nullptr) {
        static_cast<void>(QTest::qWaitFor([&] { return button == nullptr || !button->isDown(); }));
    }
    return true;
}

}  // namespace quorvel::testing
