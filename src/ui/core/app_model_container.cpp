/*
 * Wires the process-wide models together in one initializer list. Later members hold or use
 * earlier ones, so their declaration order matters, and the root window comes last and is
 * destroyed first.
 */
#include "ui/core/app_model_container.h"

namespace quorvel {

// The preferences pointer is copied into the first two loads and moved into the third, so
// recordInterval_ must stay declared after theme_ and locale_.
AppModelContainer::AppModelContainer(EventLoop& loop, ChannelMessenger& messenger,
                                     std::shared_ptr<PreferencesStore> preferences, bool animate)
    : theme_(ThemeController::load(preferences)),
      locale_(LocaleController::load(preferences)),
      recordInterval_(RecordIntervalController::load(std::move(preferences))),
      fullscreenService_(messenger),
      fullscreen_(fullscreenService_),
      windowSize_(messenger),
      recorder_(loop, paths_),
      bleCentral_(loop),
      bluetooth_(loop, bleCentral_),
      demo_(loop),
      repository_(std::make_shared<SensorRepository>(loop, demo_, recorder_, bluetooth_)),
      timedRecorder_(loop, *repository_, recorder_),
      languages_(*locale_),
      activeTheme_(*theme_, animate),
      models_(*theme_, *locale_, fullscreen_, recorder_, *repository_, timedRecorder_,
              *recordInterval_, windowSize_, activeTheme_),
      root_(std::make_unique<QuorvelApp>(models_)) {}

}  // namespace quorvel
