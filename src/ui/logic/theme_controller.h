#pragma once

#include <cstdint>
#include <memory>

#include "base/observable.h"
#include "host/preferences_store.h"
#include "ui/logic/app_theme.h"
#include "ui/logic/theme_mode.h"

namespace quorvel {

// The appearance the user chose: light, dark or the system's, and the accent colour that seeds
// the theme. Every change is shown first and stored afterwards.
class ThemeController final : public Observable {
public:
    // Restores the stored choice; `preferences` is null when the store could not be opened.
    // Never fails: if reading fails, the defaults are used and nothing is stored in this run.
    [[nodiscard]] static std::unique_ptr<ThemeController> load(
        std::shared_ptr<PreferencesStore> preferences);

    ThemeController(ThemeMode mode, std::uint32_t accent,
                    std::shared_ptr<PreferencesStore> preferences);

    [[nodiscard]] ThemeMode mode() const noexcept { return mode_; }
    // 0xAARRGGBB; need not be one of the accent options.
    [[nodiscard]] std::uint32_t accent() const noexcept { return accent_; }
    // The themes generated from the current accent.
    [[nodiscard]] AppTheme lightTheme() const { return AppTheme::light(accent_); }
    [[nodiscard]] AppTheme darkTheme() const { return AppTheme::dark(accent_); }
    // False when changes stay in memory.
    [[nodiscard]] bool persists() const noexcept { return preferences_ != nullptr; }

    void setMode(ThemeMode mode);
    void setAccent(std::uint32_t accent);

private:
    ThemeMode mode_;
    std::uint32_t accent_;
    std::shared_ptr<PreferencesStore> preferences_;
};

}  // namespace quorvel
