#pragma once

#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"
#include "data/transport/demo_transport.h"
#include "host/channel_messenger.h"
#include "host/fullscreen_service.h"
#include "host/window_size_service.h"
#include "tests/support/fake_bluetooth_transport.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/fake_preferences_store.h"
#include "tests/support/window_channel_host.h"
#include "ui/core/active_theme.h"
#include "ui/core/app_models.h"
#include "ui/logic/fullscreen_controller.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/record_interval_controller.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {

// The application's models on a virtual clock, published on `window`: widgets built below it
// find the theme, language, motion setting, recorder and sensors as they do in the application.
// Settings start at their defaults (system brightness, orange, Chinese) in an in-memory store;
// tests switch them through `theme` and `locale`. Theme switches show at once, and widgets their
// end state, unless `animate` is asked for. The Bluetooth transport is a fake the test drives;
// the downloads folder is the test's choice. With `windowHost`, a stand-in for the hosting
// program answers the window channel; without it, calls on the channel fail as they do when
// nothing hosts the application.
struct PublishedModels {
    struct Options {
        bool animate = false;
        bool windowHost = false;
    };

    explicit PublishedModels(bool animate = false) : PublishedModels(Options{.animate = animate}) {}
    explicit PublishedModels(Options options) : activeTheme(*theme, options.animate) {
        if (options.windowHost) {
            host.emplace(messenger);
        }
        models.publishTo(window);
    }
    PublishedModels(const PublishedModels&) = delete;
    PublishedModels& operator=(const PublishedModels&) = delete;

    // Disconnects what is left, so that no sensor outlives the test.
    ~PublishedModels() {
        timedRecorder.stop();
        if (repository->sensors().empty()) {
            return;
        }
        for (const auto& sensor : repository->sensors()) {
            repository->remove(sensor->sensor().id);
        }
        loop.advance(std::chrono::seconds(1));
    }

    // Connects simulated voltmeters and ammeters in turn and lets them start streaming.
    void addDemoSensors(int count) {
        for (int index = 0; index < count; ++index) {
            startWithoutWaiting(repository->addDemoSensor(index % 2 == 0 ? ChannelKind::voltage
                                                                         : ChannelKind::current));
            settle(std::chrono::seconds(1));
        }
    }

    // Runs what the loop has due, and the channel calls and their answers.
    void settle(std::chrono::milliseconds time = std::chrono::milliseconds(0)) {
        loop.runUntilIdle();
        loop.advance(time);
        loop.runUntilIdle();
    }

    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    std::optional<WindowChannelHost> host;
    std::shared_ptr<FakePreferencesStore> store = std::make_shared<FakePreferencesStore>();
    std::unique_ptr<ThemeController> theme = ThemeController::load(store);
    std::unique_ptr<LocaleController> locale = LocaleController::load(store);
    std::unique_ptr<RecordIntervalController> recordInterval =
        RecordIntervalController::load(store);
    FullscreenService fullscreenService{messenger};
    FullscreenController fullscreen{fullscreenService};
    WindowSizeService windowSize{messenger};
    FakePathService paths;
    DataRecorder recorder{loop, paths};
    DemoTransport demo{loop};
    FakeBluetoothTransport bluetooth{loop};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    TimedRecorder timedRecorder{loop, *repository, recorder};
    ActiveTheme activeTheme;
    AppModels models{*theme,        *locale,         fullscreen, recorder,   *repository,
                     timedRecorder, *recordInterval, windowSize, activeTheme};
    QWidget window;
};

}  // namespace quorvel
