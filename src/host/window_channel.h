#pragma once

#include <string_view>

namespace quorvel {

// The channel through which the application asks the desktop program to change its window.
inline constexpr std::string_view windowChannelName = "com.pelzar.quorvel/window";

inline constexpr std::string_view toggleFullscreenMethod = "toggleFullscreen";
inline constexpr std::string_view setMinimumSizeMethod = "setMinimumSize";
// Argument: a message for the user, UTF-8 text. The program shows it outside the window (a tray
// message) while the window is out of sight, and ignores it otherwise.
inline constexpr std::string_view showNoticeMethod = "showNotice";

// The channel through which the desktop program tells the application what became of its window,
// whoever changed it: the application's own requests as well as the desktop's keys and buttons.
inline constexpr std::string_view windowEventsChannelName = "com.pelzar.quorvel/window_events";

// Argument: the window's fullscreen state after the change, a bool.
inline constexpr std::string_view fullscreenChangedMethod = "fullscreenChanged";

}  // namespace quorvel
