#pragma once

#include <array>
#include <string>

#include "l10n/app_localizations.h"

namespace quorvel {

// How a card shows its channel's value: a large figure, a dial, or both.
enum class DisplayMode { digital, analog, hybrid };

// In the order the mode switch offers them.
inline constexpr std::array<DisplayMode, 3> displayModes{DisplayMode::digital, DisplayMode::analog,
                                                         DisplayMode::hybrid};

[[nodiscard]] std::string displayModeLabel(const AppLocalizations& l10n, DisplayMode mode);

}  // namespace quorvel
