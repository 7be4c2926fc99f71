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
// Ends the program, as the tray menu's "退出" does; for a desktop without a tray.
inline constexpr std::string_view exitMethod = "exit";

// The channel through which the desktop program tells the application what became of its window,
// whoever changed it: the application's own requests as well as the desktop's keys and buttons.
inline constexpr std::string_view windowEventsChannelName = "com.pelzar.quorvel/window_events";

// Argument: the window's fullscreen state after the change, a bool.
inline constexpr std::string_view fullscreenChangedMethod = "fullscreenChanged";
// No argument. The user closed the window on a desktop without a tray, where a window kept open
// would have no way out: the application ends the program through `exit` once it has made sure
// that nothing is lost.
inline constexpr std::string_view closeRequestedMethod = "closeRequested";

}  // namespace quorvel
