#pragma once

#include <array>
#include <string>

#include "l10n/app_texts.h"

namespace quorvel {

// How a card shows its channel's value: a large figure, a dial, or both.
enum class DisplayMode { digital, analog, hybrid };

// In the order the mode switch offers them.
inline constexpr std::array<DisplayMode, 3> displayModes{DisplayMode::digital, DisplayMode::analog,
                                                         DisplayMode::hybrid};

[[nodiscard]] std::string_view displayModeLabel(const AppTexts& l10n, DisplayMode mode);

}  // namespace quorvel
