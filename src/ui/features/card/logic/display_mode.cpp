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
    return l10n.displayModeDigital;
}

}  // namespace quorvel
