#pragma once

#include <string_view>

namespace quorvel {

// The channel through which the application asks the desktop program to change its window.
inline constexpr std::string_view windowChannelName = "com.pelzar.quorvel/window";

inline constexpr std::string_view toggleFullscreenMethod = "toggleFullscreen";
inline constexpr std::string_view setMinimumSizeMethod = "setMinimumSize";

}  // namespace quorvel
