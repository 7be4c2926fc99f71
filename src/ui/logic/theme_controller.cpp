/*
 * Holds the chosen theme mode and accent, restoring them through load() and writing them back in
 * the setters. A setter ignores an unchanged value, otherwise updates the field, notifies
 * listeners and then writes to the store. A failed write is swallowed, so the new value stays
 * visible.
 */
#include "ui/logic/theme_controller.h"

#include <exception>
#include <optional>
#include <string>

#include "ui/logic/accent_option.h"

namespace quorvel {

namespace {

constexpr std::string_view modeKey = "app.theme_mode";
constexpr std::string_view accentKey = "app.accent_color_v3";

constexpr ThemeMode defaultMode = ThemeMode::system;
constexpr std::uint32_t defaultAccent = accentOptions.front().color;

}  // namespace

std::unique_ptr<ThemeController> ThemeController::load(
    std::shared_ptr<PreferencesStore> preferences) {
    if (preferences) {
        try {
            const std::optional<std::string> storedMode = preferences->readString(modeKey);
            const std::optional<std::int64_t> storedAccent = preferences->readInt(accentKey);
            // An unknown stored name replaces just the mode with its default; the stored accent is
            // still used.
            const ThemeMode mode =
                storedMode ? themeModeNamed(*storedMode).value_or(defaultMode) : defaultMode;
            // Bits 24-31 alpha, 16-23 red, 8-15 green, 0-7 blue.
            const std::uint32_t accent =
                storedAccent ? static_cast<std::uint32_t>(*storedAccent) : defaultAccent;
            return std::make_unique<ThemeController>(mode, accent, std::move(preferences));
        } catch (const std::exception&) {
            // Falls through to the defaults.
        }
    }
    // The null store makes persists() false and keeps the setters from writing.
    return std::make_unique<ThemeController>(defaultMode, defaultAccent, nullptr);
}

ThemeController::ThemeController(ThemeMode mode, std::uint32_t accent,
                                 std::shared_ptr<PreferencesStore> preferences)
    : mode_(mode), accent_(accent), preferences_(std::move(preferences)) {}

void ThemeController::setMode(ThemeMode mode) {
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    notifyListeners();
    if (preferences_) {
        // The current value, not `mode`: a listener may have changed it again meanwhile.
        try {
            preferences_->writeString(modeKey, themeModeName(mode_));
        } catch (const std::exception&) {
            // The choice stays in effect for this run.
        }
    }
}

void ThemeController::setAccent(std::uint32_t accent) {
    if (accent == accent_) {
        return;
    }
    accent_ = accent;
    notifyListeners();
    if (preferences_) {
        try {
            // As in setMode(), the field is written because a listener may have changed it. The
            // cast widens without a sign: 0xFF0000FF is stored as 4278190335, and load() casts it
            // back to the same 32 bits.
            preferences_->writeInt(accentKey, static_cast<std::int64_t>(accent_));
        } catch (const std::exception&) {
            // The choice stays in effect for this run.
        }
    }
}

}  // namespace quorvel
