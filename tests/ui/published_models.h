#pragma once

#include <QObject>
#include <memory>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/transport/demo_transport.h"
#include "platform/channel_messenger.h"
#include "platform/fullscreen_service.h"
#include "platform/qt_path_service.h"
#include "platform/window_size_service.h"
#include "ui/core/active_theme.h"
#include "ui/core/app_models.h"
#include "ui/core/fullscreen_controller.h"
#include "ui/core/locale_controller.h"
#include "ui/core/theme_controller.h"

namespace quorvel {

// The application's models with their defaults, on a virtual clock and with nothing stored, for
// widget tests: publish them on a root and build the widget below it.
struct PublishedModels {
    explicit PublishedModels(bool animate) : activeTheme(*theme, animate) {}

    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    std::unique_ptr<ThemeController> theme = ThemeController::load(nullptr);
    std::unique_ptr<LocaleController> locale = LocaleController::load(nullptr);
    FullscreenService fullscreenService{messenger};
    FullscreenController fullscreen{fullscreenService};
    WindowSizeService windowSize{messenger};
    QtPathService paths;
    DataRecorder recorder{loop, paths};
    DemoTransport demo{loop};
    // Stands in for the Bluetooth transport: it never discovers anything.
    DemoTransport bluetooth{loop};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    ActiveTheme activeTheme;
    AppModels models{*theme, *locale, fullscreen, recorder, *repository, windowSize, activeTheme};
};

}  // namespace quorvel
