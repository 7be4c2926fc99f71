#pragma once

#include <QWidget>
#include <memory>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/transport/demo_transport.h"
#include "host/channel_messenger.h"
#include "host/fullscreen_service.h"
#include "host/window_size_service.h"
#include "platform/qt_path_service.h"
#include "ui/core/active_theme.h"
#include "ui/core/app_models.h"
#include "ui/logic/fullscreen_controller.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {

// The application's models, in memory, published on `window`: widgets built below it find the
// theme, language and motion setting as they do in the application. Theme switches show at once
// unless `animate` is asked for. Settings start at their defaults (system brightness, orange,
// Chinese); tests switch them through `theme` and `locale`.
struct PublishedModels {
    explicit PublishedModels(bool animate = false) : activeTheme(*theme, animate) {
        models.publishTo(window);
    }
    PublishedModels(const PublishedModels&) = delete;
    PublishedModels& operator=(const PublishedModels&) = delete;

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
    QWidget window;
};

}  // namespace quorvel
