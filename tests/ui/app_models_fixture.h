#pragma once

#include <QWidget>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/transport/demo_transport.h"
#include "host/channel_messenger.h"
#include "host/fullscreen_service.h"
#include "host/method_channel.h"
#include "host/window_channel.h"
#include "host/window_size_service.h"
#include "tests/support/fake_path_service.h"
#include "ui/core/active_theme.h"
#include "ui/core/app_models.h"
#include "ui/logic/fullscreen_controller.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {

// The application's models on a virtual clock, published on `root`, with a window channel host
// that logs the minimum sizes it is given and switches fullscreen on request. Reduced motion:
// widgets show their end state at once unless a test turns motion on.
struct AppModelsFixture {
    explicit AppModelsFixture(bool animate = false) : activeTheme(*theme, animate) {
        host.setMethodCallHandler([this](const std::string& method, const ChannelValue& argument) {
            if (method == toggleFullscreenMethod) {
                fullscreenOnHost = !fullscreenOnHost;
                return ChannelReply::success(fullscreenOnHost);
            }
            const auto& size = *argument.getIf<ChannelValue::Map>();
            minimumSizes.emplace_back(*size.at("width").getIf<std::int32_t>(),
                                      *size.at("height").getIf<std::int32_t>());
            return ChannelReply::success();
        });
        models.publishTo(root);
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
    MethodChannel host{messenger, std::string(windowChannelName)};
    std::vector<std::pair<int, int>> minimumSizes;
    bool fullscreenOnHost = false;
    std::unique_ptr<ThemeController> theme = ThemeController::load(nullptr);
    std::unique_ptr<LocaleController> locale = LocaleController::load(nullptr);
    FullscreenService fullscreenService{messenger};
    FullscreenController fullscreen{fullscreenService};
    WindowSizeService windowSize{messenger};
    FakePathService paths;
    DataRecorder recorder{loop, paths};
    DemoTransport demo{loop};
    // Stands in for the Bluetooth transport: it never discovers anything.
    DemoTransport bluetooth{loop};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    ActiveTheme activeTheme;
    AppModels models{*theme, *locale, fullscreen, recorder, *repository, windowSize, activeTheme};
    QWidget root;
};

}  // namespace quorvel
