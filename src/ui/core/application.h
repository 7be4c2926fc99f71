#pragma once

#include <memory>

#include "platform/channel_messenger.h"
#include "platform/fullscreen_service.h"
#include "platform/preferences_store.h"
#include "platform/window_size_service.h"
#include "ui/core/app_models.h"
#include "ui/core/fullscreen_controller.h"
#include "ui/core/language_switcher.h"
#include "ui/core/locale_controller.h"
#include "ui/core/quorvel_app.h"
#include "ui/core/theme_controller.h"

namespace quorvel {

// The application inside the desktop program: the process-wide models, created in start-up order
// (the members' order), published to the root window. The program owns it for the whole run and
// shows root(). Needs a QApplication.
class Application {
public:
    // `messenger` carries the window channel to the program. `preferences` is null when the
    // store could not be opened: the defaults are used and changes stay in memory.
    Application(ChannelMessenger& messenger, std::shared_ptr<PreferencesStore> preferences);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    [[nodiscard]] QuorvelApp& root() noexcept { return *root_; }
    [[nodiscard]] const AppModels& models() const noexcept { return models_; }

private:
    // Restored before any screen exists, so that the first frame already shows them.
    std::unique_ptr<ThemeController> theme_;
    std::unique_ptr<LocaleController> locale_;
    FullscreenService fullscreenService_;
    FullscreenController fullscreen_;
    WindowSizeService windowSize_;
    // Before the root, which rebuilds once Qt has switched language.
    LanguageSwitcher languages_;
    AppModels models_;
    std::unique_ptr<QuorvelApp> root_;
};

}  // namespace quorvel
