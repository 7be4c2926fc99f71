#pragma once

namespace quorvel::win32 {

// The user's "app mode" from the Windows personalisation settings. True (light) when the setting
// is missing or unreadable, as on systems that predate dark mode.
[[nodiscard]] bool appsUseLightTheme();

// Gives the top-level window `hwnd` (an HWND) a dark or a light title bar. Does nothing for a null
// window or on systems without the attribute.
void applyTitleBarTheme(void* hwnd, bool dark);

}  // namespace quorvel::win32
