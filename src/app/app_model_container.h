#pragma once

#include <memory>

#include "app/app_ports.h"
#include "app/quorvel_app.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"
#include "data/transport/demo_transport.h"
#include "host/channel_messenger.h"
#include "host/exit_service.h"
#include "host/fullscreen_service.h"
#include "host/notice_service.h"
#include "host/window_events.h"
#include "host/window_size_service.h"
#include "ui/features/card/logic/card_mode_memory.h"
#include "ui/features/class_view/class_view_service.h"
#include "ui/logic/frame_scheduler.h"
#include "ui/logic/fullscreen_controller.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/record_interval_controller.h"
#include "ui/logic/theme_controller.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/app_models.h"
#include "ui/shell/language_switcher.h"

namespace quorvel {

// The composition root: the process-wide models, created in start-up order (the members'
// order) from the ports it is handed, with the theme applied to the whole application before
// any window exists. root() then makes the window they are published to. Needs a
// QApplication.
class AppModelContainer {
public:
    explicit AppModelContainer(AppPorts ports);
    AppModelContainer(const AppModelContainer&) = delete;
    AppModelContainer& operator=(const AppModelContainer&) = delete;

    // The root window, made at the first call.
    QuorvelApp& root();

    [[nodiscard]] const AppModels& models() const noexcept { return models_; }
    [[nodiscard]] ThemeController& theme() noexcept { return *theme_; }
    [[nodiscard]] LocaleController& locale() noexcept { return *locale_; }
    [[nodiscard]] RecordIntervalController& recordInterval() noexcept { return *recordInterval_; }
    [[nodiscard]] FullscreenController& fullscreen() noexcept { return fullscreen_; }
    [[nodiscard]] WindowSizeService& windowSize() noexcept { return windowSize_; }
    [[nodiscard]] DataRecorder& recorder() noexcept { return recorder_; }
    [[nodiscard]] DemoTransport& demo() noexcept { return demo_; }
    [[nodiscard]] const std::shared_ptr<SensorRepository>& repository() noexcept {
        return repository_;
    }
    [[nodiscard]] TimedRecorder& timedRecorder() noexcept { return timedRecorder_; }
    [[nodiscard]] ActiveTheme& activeTheme() noexcept { return activeTheme_; }
    [[nodiscard]] ClassViewService& classView() noexcept { return classView_; }

private:
    // Restored before any screen exists, so that the first frame already shows them.
    std::unique_ptr<ThemeController> theme_;
    std::unique_ptr<LocaleController> locale_;
    std::unique_ptr<RecordIntervalController> recordInterval_;
    CardModeMemory cardModes_;
    WindowEvents windowEvents_;
    FullscreenService fullscreenService_;
    FullscreenController fullscreen_;
    WindowSizeService windowSize_;
    NoticeService notices_;
    ExitService exit_;
    DataRecorder recorder_;
    DemoTransport demo_;
    std::shared_ptr<SensorRepository> repository_;
    TimedRecorder timedRecorder_;
    // Before the root, which rebuilds once Qt has switched language.
    LanguageSwitcher languages_;
    ActiveTheme activeTheme_;
    FrameScheduler frames_;
    // Off at every start.
    ClassViewService classView_;
    AppModels models_;
    std::unique_ptr<QuorvelApp> root_;
};

}  // namespace quorvel
