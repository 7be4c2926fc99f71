#pragma once

#include <memory>

#include "base/event_loop.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"
#include "data/transport/ble_transport.h"
#include "data/transport/demo_transport.h"
#include "data/transport/sensor_transport.h"
#include "host/channel_messenger.h"
#include "host/fullscreen_service.h"
#include "host/preferences_store.h"
#include "host/window_size_service.h"
#include "platform/qt_ble_central.h"
#include "platform/qt_path_service.h"
#include "ui/core/active_theme.h"
#include "ui/core/app_models.h"
#include "ui/core/language_switcher.h"
#include "ui/core/quorvel_app.h"
#include "ui/logic/fullscreen_controller.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/record_interval_controller.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {

// The application inside the desktop program: the process-wide models, created in start-up order
// (the members' order), published to the root window. The program owns it for the whole run and
// shows root(). Needs a QApplication.
class AppModelContainer {
public:
    // `loop` runs the sensors and the recorder's clock; `messenger` carries the window channel to
    // the program. `preferences` is null when the store could not be opened: the defaults are
    // used and changes stay in memory. `animate` is false when the user asked for less motion.
    AppModelContainer(EventLoop& loop, ChannelMessenger& messenger,
                      std::shared_ptr<PreferencesStore> preferences, bool animate);
    AppModelContainer(const AppModelContainer&) = delete;
    AppModelContainer& operator=(const AppModelContainer&) = delete;

    [[nodiscard]] QuorvelApp& root() noexcept { return *root_; }
    [[nodiscard]] const AppModels& models() const noexcept { return models_; }

private:
    // Restored before any screen exists, so that the first frame already shows them.
    std::unique_ptr<ThemeController> theme_;
    std::unique_ptr<LocaleController> locale_;
    std::unique_ptr<RecordIntervalController> recordInterval_;
    FullscreenService fullscreenService_;
    FullscreenController fullscreen_;
    WindowSizeService windowSize_;
    QtPathService paths_;
    DataRecorder recorder_;
    // The computer's Bluetooth LE adapter; the transport listens to it from construction on.
    QtBleCentral bleCentral_;
    BleTransport bluetooth_;
    DemoTransport demo_;
    std::shared_ptr<SensorRepository> repository_;
    TimedRecorder timedRecorder_;
    // Before the root, which rebuilds once Qt has switched language.
    LanguageSwitcher languages_;
    ActiveTheme activeTheme_;
    AppModels models_;
    std::unique_ptr<QuorvelApp> root_;
};

}  // namespace quorvel
