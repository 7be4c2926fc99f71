/*
 * Builds the process-wide models in one initializer list, from the stored settings through the
 * services and the repository to the root window that shows them.
 */
#include "ui/core/application.h"

#include "data/transport/unavailable_bluetooth_transport.h"

namespace quorvel {

// The preferences pointer is copied for the theme and moved into the locale, the last to need it.
Application::Application(EventLoop& loop, ChannelMessenger& messenger,
                         std::shared_ptr<PreferencesStore> preferences, bool animate)
    : theme_(ThemeController::load(preferences)),
      locale_(LocaleController::load(std::move(preferences))),
      fullscreenService_(messenger),
      fullscreen_(fullscreenService_),
      windowSize_(messenger),
      recorder_(loop, paths_),
      bluetooth_(makeBluetoothTransport(loop)),
      demo_(loop),
      repository_(std::make_shared<SensorRepository>(loop, demo_, recorder_, *bluetooth_)),
      languages_(*locale_),
      activeTheme_(*theme_, animate),
      models_(*theme_, *locale_, fullscreen_, recorder_, *repository_, windowSize_, activeTheme_),
      root_(std::make_unique<QuorvelApp>(models_)) {}

// Returned as the general transport type, so the repository works with it without knowing which
// kind it got.
std::unique_ptr<SensorTransport> Application::makeBluetoothTransport(EventLoop& /*loop*/) {
    // Until the Bluetooth LE transport is built in, sensors can only be simulated.
    return std::make_unique<UnavailableBluetoothTransport>();
}

}  // namespace quorvel
