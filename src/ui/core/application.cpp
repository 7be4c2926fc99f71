#include "ui/core/application.h"

namespace quorvel {

Application::Application(ChannelMessenger& messenger, std::shared_ptr<PreferencesStore> preferences)
    : theme_(ThemeController::load(preferences)),
      locale_(LocaleController::load(std::move(preferences))),
      fullscreenService_(messenger),
      fullscreen_(fullscreenService_),
      windowSize_(messenger),
      languages_(*locale_),
      models_(*theme_, *locale_, fullscreen_, windowSize_),
      root_(std::make_unique<QuorvelApp>(models_)) {}

}  // namespace quorvel
