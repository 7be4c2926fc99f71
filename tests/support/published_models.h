#pragma once

#include <QWidget>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "app/app_model_container.h"
#include "base/manual_event_loop.h"
#include "data/lessons/inline_lesson_work_queue.h"
#include "data/lessons/lesson_store.h"
#include "platform/background_file_writer.h"
#include "tests/support/fake_app_ports.h"
#include "tests/support/fake_preferences_store.h"
#include "tests/support/memory_lesson_database.h"
#include "tests/support/settle.h"
#include "tests/support/window_channel_host.h"

namespace quorvel {

// The application's composition root on a virtual clock with fake ports, its models published on
// `window` instead of the root window: widgets built below it find the theme, language, motion
// setting, recorder and sensors as they do in the application.
// Settings start at their defaults (system brightness, orange, Chinese) in an in-memory store;
// tests switch them through `theme` and `locale`. Theme switches show at once, and widgets their
// end state, unless `animate` is asked for. The Bluetooth transport is a fake the test drives;
// the downloads folder is the test's choice; rows are kept in an in-memory lesson store. Exports
// are written within the call; with `writeFiles`, the program's own writer writes them on its
// thread through that function. With `windowHost`, a stand-in for the hosting program answers the
// window channel; without it, calls on the channel fail as they do when nothing hosts the
// application.
struct PublishedModels {
    struct Options {
        bool animate = false;
        bool windowHost = false;
        BackgroundFileWriter::Write writeFiles = nullptr;
        // Stored settings the application starts with ("app.theme_mode" = "dark"...).
        std::map<std::string, std::string, std::less<>> settings = {};
    };

    explicit PublishedModels(bool animate = false) : PublishedModels(Options{.animate = animate}) {}
    explicit PublishedModels(Options options)
        : container(ports.on(loop, messenger, storeWith(options.settings), options.animate,
                             filesFor(options), &lessons)) {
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

    std::shared_ptr<FakePreferencesStore> storeWith(
        const std::map<std::string, std::string, std::less<>>& settings) {
        for (const auto& [key, value] : settings) {
            store->values[key] = value;
        }
        return store;
    }

    FileWriter* filesFor(Options& options) {
        if (!options.writeFiles) {
            return nullptr;
        }
        return &backgroundFiles.emplace(loop, std::move(options.writeFiles));
    }

    // Lets `time` pass for the sensors and the window channel, then lets Qt catch up, and the
    // screens show what changed in their next display frame.
    void settle(std::chrono::milliseconds time = std::chrono::milliseconds(0)) {
        quorvel::settle(loop, time);
        if (models.get<FrameScheduler>().framePending()) {
            quorvel::settle(loop, std::chrono::duration_cast<std::chrono::milliseconds>(
                                      FrameScheduler::frameInterval) +
                                      std::chrono::milliseconds(1));
        }
    }

    ManualEventLoop loop;
    // Made by filesFor() when the test asks for it.
    std::optional<BackgroundFileWriter> backgroundFiles;
    ChannelMessenger messenger{loop};
    std::optional<WindowChannelHost> host;
    std::shared_ptr<FakePreferencesStore> store = std::make_shared<FakePreferencesStore>();
    FakeAppPorts ports{loop};
    // The recorder's rows are committed within the call, to memory; faults on request.
    std::shared_ptr<MemoryLessonDatabase> lessonDatabase = std::make_shared<MemoryLessonDatabase>();
    InlineLessonWorkQueue lessonWork;
    LessonStore lessons{lessonDatabase, lessonWork};
    FakePathService& paths = ports.paths;
    FakeBluetoothTransport& bluetooth = ports.bluetooth;
    FakeWiredTransport& wired = ports.wired;
    AppModelContainer container;
    // The container's models under the names the tests use.
    ThemeController* theme = &container.theme();
    LocaleController* locale = &container.locale();
    RecordIntervalController* recordInterval = &container.recordInterval();
    FullscreenController& fullscreen = container.fullscreen();
    WindowSizeService& windowSize = container.windowSize();
    DataRecorder& recorder = container.recorder();
    DemoTransport& demo = container.demo();
    std::shared_ptr<SensorRepository> repository = container.repository();
    TimedRecorder& timedRecorder = container.timedRecorder();
    ActiveTheme& activeTheme = container.activeTheme();
    const AppModels& models = container.models();
    QWidget window;
};

}  // namespace quorvel
