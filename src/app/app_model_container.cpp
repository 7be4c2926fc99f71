/*
 * Builds the process-wide models from the ports and wires them to each other by reference, then
 * hands them out bundled in models_. The window is left to the first root() call, which gives it
 * that bundle, the window events and the exit service.
 */
#include "app/app_model_container.h"

namespace quorvel {

// Each of the first three loads shares ports.preferences; cardModes_ then moves it out, so no
// member initialised later may read it.
AppModelContainer::AppModelContainer(AppPorts ports)
    : theme_(ThemeController::load(ports.preferences)),
      locale_(LocaleController::load(ports.preferences)),
      recordInterval_(RecordIntervalController::load(ports.preferences)),
      cardModes_(std::move(ports.preferences)),
      windowEvents_(ports.messenger),
      fullscreenService_(ports.messenger),
      fullscreen_(fullscreenService_, windowEvents_.fullscreenChanges()),
      windowSize_(ports.messenger),
      notices_(ports.messenger),
      exit_(ports.messenger),
      recorder_(ports.loop, ports.paths, ports.files, ports.lessons),
      demo_(ports.loop),
      repository_(std::make_shared<SensorRepository>(ports.loop, demo_, recorder_, ports.bluetooth,
                                                     ports.wired)),
      timedRecorder_(ports.loop, *repository_, recorder_),
      languages_(*locale_),
      activeTheme_(*theme_, ports.appearance, ports.animate),
      frames_(ports.frames != nullptr ? *ports.frames : ports.loop),
      classView_(*repository_, recorder_, *locale_, *theme_),
      models_(*theme_, *locale_, fullscreen_, recorder_, *repository_, timedRecorder_,
              *recordInterval_, windowSize_, notices_, activeTheme_, frames_, classView_,
              cardModes_) {
    activeTheme_.applyToApplication();
}

// As the last member, root_ is destroyed first, so the window goes before the models it refers to.
QuorvelApp& AppModelContainer::root() {
    if (!root_) {
        root_ = std::make_unique<QuorvelApp>(models_, windowEvents_, exit_);
    }
    return *root_;
}

}  // namespace quorvel
