/*
 * Reads the app theme from the current user's registry and sets a window's dark title bar through
 * DWM; the two functions share no state, so the caller passes the result on.
 */
#include "runner/win32/window_theme.h"

#include <windows.h>

#include <dwmapi.h>

namespace quorvel::win32 {
namespace {

constexpr const wchar_t* personalizeKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const wchar_t* appsUseLightThemeValue = L"AppsUseLightTheme";
// DWMWA_USE_IMMERSIVE_DARK_MODE; older SDKs do not name it.
constexpr DWORD immersiveDarkModeAttribute = 20;

}  // namespace

bool appsUseLightTheme() {
    DWORD value = 1;
    DWORD size = sizeof(value);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, personalizeKey, appsUseLightThemeValue,
                                        RRF_RT_REG_DWORD, nullptr, &value, &size);
    // Only a value read as 0 means dark.
    return status != ERROR_SUCCESS || value != 0;
}

void applyTitleBarTheme(void* hwnd, bool dark) {
    if (hwnd == nullptr) {
        return;
    }
    const BOOL enabled = dark ? TRUE : FALSE;
    // The result is ignored: where DWM rejects the attribute, the title bar stays as it was.
    DwmSetWindowAttribute(static_cast<HWND>(hwnd), immersiveDarkModeAttribute, &enabled,
                          sizeof(enabled));
}

}  // namespace quorvel::win32
