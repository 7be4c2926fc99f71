#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <memory>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/transport/demo_transport.h"
#include "host/channel_messenger.h"
#include "host/fullscreen_service.h"
#include "host/window_size_service.h"
#include "tests/support/fake_bluetooth_transport.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/fake_preferences_store.h"
#include "ui/core/active_theme.h"
#include "ui/core/app_models.h"
#include "ui/features/sheets/modal_layer.h"
#include "ui/logic/fullscreen_controller.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {

// A main window with every model published on it, the sensors on a virtual clock, a fake
// Bluetooth transport and an in-memory preferences store. The theme does not animate, so the
// sheets open without animation.
class SheetBench : public ::testing::Test {
protected:
    SheetBench() {
        models.publishTo(window);
        window.resize(1280, 720);
        window.show();
    }

    ~SheetBench() override {
        for (const auto& sensor : repository->sensors()) {
            repository->remove(sensor->sensor().id);
        }
        loop.advance(std::chrono::seconds(1));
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

    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    std::shared_ptr<FakePreferencesStore> store = std::make_shared<FakePreferencesStore>();
    std::unique_ptr<ThemeController> theme = ThemeController::load(store);
    std::unique_ptr<LocaleController> locale = LocaleController::load(store);
    FullscreenService fullscreenService{messenger};
    FullscreenController fullscreen{fullscreenService};
    WindowSizeService windowSize{messenger};
    FakePathService paths;
    DataRecorder recorder{loop, paths};
    DemoTransport demo{loop};
    FakeBluetoothTransport bluetooth{loop};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    ActiveTheme activeTheme{*theme, false};
    AppModels models{*theme, *locale, fullscreen, recorder, *repository, windowSize, activeTheme};
    QWidget window;
};

}  // namespace quorvel
