#pragma once

#include <QObject>
#include <tuple>

namespace quorvel {

class ActiveTheme;
class CardModeMemory;
class ClassViewService;
class DataRecorder;
class FrameScheduler;
class FullscreenController;
class LocaleController;
class NoticeService;
class RecordIntervalController;
class SensorRepository;
class ThemeController;
class TimedRecorder;
class WindowSizeService;

// The process-wide models that screens show, looked up by type: the five observable models in
// their start-up order, the timed recorder and its remembered interval, then the window size
// and notice services, the theme on screen, the display frames that pace refreshes, the class
// view and the cards' remembered display modes. The application publishes them on its root widget;
// any object below the root (child widgets, and dialogs or menus parented to one) finds them there.
// The models are owned by the application, not by this registry.
class AppModels {
public:
    AppModels(ThemeController& theme, LocaleController& locale, FullscreenController& fullscreen,
              DataRecorder& recorder, SensorRepository& repository, TimedRecorder& timedRecorder,
              RecordIntervalController& recordInterval, WindowSizeService& windowSize,
              NoticeService& notices, ActiveTheme& activeTheme, FrameScheduler& frames,
              ClassViewService& classView, CardModeMemory& cardModes)
        : models_(&theme, &locale, &fullscreen, &recorder, &repository, &timedRecorder,
                  &recordInterval, &windowSize, &notices, &activeTheme, &frames, &classView,
                  &cardModes) {}
    // The window's models with another recorder: an earlier lesson's sheet shows its own rows.
    AppModels(const AppModels& window, DataRecorder& recorder) : models_(window.models_) {
        std::get<DataRecorder*>(models_) = &recorder;
    }
    AppModels(const AppModels&) = delete;
    AppModels& operator=(const AppModels&) = delete;

    template <typename Model>
    [[nodiscard]] Model& get() const {
        return *std::get<Model*>(models_);
    }

    // Makes the models reachable from `root` and everything below it while root lives. This
    // registry must outlive root.
    void publishTo(QObject& root) const;

    // The models published on `object` or its nearest ancestor. Asking outside a published tree
    // is a programming error: std::logic_error.
    [[nodiscard]] static const AppModels& of(const QObject& object);

private:
    std::tuple<ThemeController*, LocaleController*, FullscreenController*, DataRecorder*,
               SensorRepository*, TimedRecorder*, RecordIntervalController*, WindowSizeService*,
               NoticeService*, ActiveTheme*, FrameScheduler*, ClassViewService*, CardModeMemory*>
        models_;
};

// Reads a published model once, without subscribing: for event handlers.
template <typename Model>
[[nodiscard]] Model& readModel(const QObject& object) {
    return AppModels::of(object).get<Model>();
}

}  // namespace quorvel
