/*
 * Sets the window's title bar from the Windows app theme on construction, then listens to the
 * application's native messages and sets it again when one reports a theme change.
 */
#include "runner/title_bar_theme.h"

#include <windows.h>
#include <QCoreApplication>

#include "runner/win32/window_theme.h"

namespace quorvel {

TitleBarTheme::TitleBarTheme(QWidget& window) : window_(window) {
    // winId() in apply() creates the native window if there is none yet, so there is a handle to
    // theme before the first show.
    apply();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TitleBarTheme::~TitleBarTheme() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TitleBarTheme::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "windows_generic_MSG") {
        return false;
    }
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->hwnd != reinterpret_cast<HWND>(window_.winId())) {
        return false;
    }
    // The app-theme switch in Windows settings arrives as "ImmersiveColorSet".
    const bool themeChanged =
        (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
         lstrcmpW(reinterpret_cast<LPCWSTR>(msg->lParam), L"ImmersiveColorSet") == 0) ||
        msg->message == WM_DWMCOLORIZATIONCOLORCHANGED;
    if (themeChanged) {
        apply();
    }
    // The filter only observes; returning true would keep the message from Qt.
    return false;
}

void TitleBarTheme::apply() {
    win32::applyTitleBarTheme(reinterpret_cast<void*>(window_.winId()),
                              !win32::appsUseLightTheme());
}

}  // namespace quorvel
