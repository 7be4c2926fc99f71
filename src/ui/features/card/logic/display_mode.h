#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "l10n/app_texts.h"

namespace quorvel {

// How a card shows its channel's value: a large figure, a dial, both, or the last minute as a line.
enum class DisplayMode { digital, analog, hybrid, trend };

// In the order the mode switch offers them.
inline constexpr std::array<DisplayMode, 4> displayModes{DisplayMode::digital, DisplayMode::analog,
                                                         DisplayMode::hybrid, DisplayMode::trend};

[[nodiscard]] std::string_view displayModeLabel(const AppTexts& l10n, DisplayMode mode);

// "digital", "analog", "hybrid" or "trend": the stored form, which never changes once released.
[[nodiscard]] std::string_view displayModeName(DisplayMode mode);

// The mode whose name equals `name` exactly, or nothing.
[[nodiscard]] std::optional<DisplayMode> displayModeNamed(std::string_view name);

}  // namespace quorvel
