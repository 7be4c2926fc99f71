/*
 * Converts theme modes to names and back. The lookup compares against themeModeName(), so both
 * directions share one set of names; a new mode needs a case there and an entry in `modes` to be
 * found.
 */
#include "ui/logic/theme_mode.h"

#include <array>

namespace quorvel {

namespace {

constexpr std::array modes{ThemeMode::system, ThemeMode::light, ThemeMode::dark};

}  // namespace

std::string_view themeModeName(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::light:
            return "light";
        case ThemeMode::dark:
            return "dark";
        case ThemeMode::system:
            break;
    }
    return "system";
}

std::optional<ThemeMode> themeModeNamed(std::string_view name) {
    for (const ThemeMode mode : modes) {
        if (themeModeName(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
