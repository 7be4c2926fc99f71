#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "tests/support/published_models.h"
#include "ui/modal/modal_layer.h"

namespace quorvel {

// The fixture of the sheets' and dialogs' tests: a shown 1280 x 720 main window with every model
// published on it. The theme does not animate, so the sheets open without animation.
class SheetTestBench : public ::testing::Test, public PublishedModels {
protected:
    SheetTestBench() {
        window.resize(1280, 720);
        window.show();
    }

    // The open layers over the window, bottom first.
    QList<ModalLayer*> openLayers() const {
        QList<ModalLayer*> open;
        for (ModalLayer* layer : window.findChildren<ModalLayer*>(Qt::FindDirectChildrenOnly)) {
            if (!layer->isClosing()) {
                open.append(layer);
            }
        }
        return open;
    }

    // The text of the snack bar on screen, or "" when none is.
    QString snackBarText() const {
        for (const QLabel* label : window.findChildren<QLabel*>("compactSnackBarText")) {
            if (label->isVisible()) {
                return label->text();
            }
        }
        return {};
    }

    static QString accessibleName(QWidget& widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
    }

    static QString accessibleDescription(QWidget& widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
    }
};

}  // namespace quorvel
