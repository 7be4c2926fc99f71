#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <memory>

#include "tests/support/published_models.h"
#include "ui/modal/modal_layer.h"

namespace quorvel {

// A shown 1280 x 720 main window with every model published on it. The theme does not animate,
// so the sheets open without animation.
class SheetBench : public ::testing::Test, public PublishedModels {
protected:
    SheetBench() {
        window.resize(1280, 720);
        window.show();
    }

    // Lets the virtual clock run: connects, scans and their outcomes.
    void run(std::chrono::milliseconds time = std::chrono::seconds(1)) {
        loop.advance(time);
        QApplication::processEvents();
    }

    void addVirtualSensors(int count) {
        for (int i = 0; i < count; ++i) {
            startWithoutWaiting(repository->addDemoSensor(ChannelKind::voltage));
            loop.advance(std::chrono::seconds(1));
        }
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
