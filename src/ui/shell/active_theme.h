#pragma once

#include <QVariantAnimation>
#include <chrono>

#include "base/observable.h"
#include "base/subscription.h"
#include "host/system_appearance.h"
#include "ui/logic/app_palette.h"
#include "ui/logic/app_theme.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {

// The theme the application shows: the light or dark theme of the ThemeController, the
// system's appearance deciding in `system` mode. Once applyToApplication() has put it on the
// whole QApplication (palette, style and font), every change hands the new theme to the
// application's palette and to AppStyle, which draws the standard controls in it: colours only,
// nothing is polished again. Every change notifies, so custom-painted widgets repaint. A change of
// theme is shown as a 200 ms interpolation between the two, unless the user asked the system for
// less motion: the palette and the style take the new theme at once, while painted widgets follow
// the interpolated palette() frame by frame.
class ActiveTheme final : public Observable {
public:
    static constexpr std::chrono::milliseconds transitionDuration{200};

    // Needs a QApplication.
    ActiveTheme(ThemeController& controller, const SystemAppearance& system, bool animate);
    ActiveTheme(const ActiveTheme&) = delete;
    ActiveTheme& operator=(const ActiveTheme&) = delete;
    ~ActiveTheme() override;

    // What is on screen now; during a transition, part way between two themes.
    [[nodiscard]] const AppTheme& theme() const noexcept { return shown_; }
    [[nodiscard]] const AppPalette& palette() const noexcept { return shown_.palette(); }
    // The theme a transition is heading for, or the shown one.
    [[nodiscard]] const AppTheme& target() const noexcept { return target_; }
    // False when the user asked the system for less motion: every animation then takes no time.
    [[nodiscard]] bool animates() const noexcept { return animate_; }

    // Gives the whole application this theme's style, font and palette, and keeps
    // them following it. The composition root calls it once, before any window exists.
    void applyToApplication();

private:
    [[nodiscard]] AppTheme wanted() const;
    void follow();
    void styleApplication(const AppTheme& theme) const;
    void show(const AppTheme& theme);

    ThemeController& controller_;
    const SystemAppearance& system_;
    bool animate_;
    bool styledApplication_ = false;
    AppTheme target_;
    AppTheme from_;
    AppTheme shown_;
    QVariantAnimation animation_;
    Subscription subscription_;
};

// The palette on screen, for any object in the application's window tree: read it when painting.
// During a theme transition it is part way between the two themes.
[[nodiscard]] const AppPalette& appPalette(const QObject& object);

// True when animations of widgets in the application's window tree must take no time: the one way
// widgets learn that the user asked for less motion.
[[nodiscard]] bool reducedMotion(const QObject& object);

}  // namespace quorvel
