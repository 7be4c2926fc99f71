/*
 * Maps each display mode to its translated label and to its fixed stored name, and a stored name
 * back to its mode.
 */
#include "ui/features/card/logic/display_mode.h"

namespace quorvel {

std::string_view displayModeLabel(const AppTexts& l10n, DisplayMode mode) {
    switch (mode) {
        case DisplayMode::digital:
            return l10n.displayModeDigital;
        case DisplayMode::analog:
            return l10n.displayModeAnalog;
        case DisplayMode::hybrid:
            return l10n.displayModeHybrid;
        case DisplayMode::trend:
            return l10n.displayModeTrend;
    }
    // Reached for a value outside the enumerators; it falls back to digital, as displayModeName()
    // does.
    return l10n.displayModeDigital;
}

std::string_view displayModeName(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::digital:
            return "digital";
        case DisplayMode::analog:
            return "analog";
        case DisplayMode::hybrid:
            return "hybrid";
        case DisplayMode::trend:
            return "trend";
    }
    return "digital";
}

std::optional<DisplayMode> displayModeNamed(std::string_view name) {
    // Searches through displayModeName(), so the two directions cannot disagree. The comparison is
    // exact: "Trend" finds nothing.
    for (const DisplayMode mode : displayModes) {
        if (displayModeName(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
