#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "host/channel_messenger.h"
#include "runner/tray_icon.h"
#include "runner/window_channel_handler.h"

namespace quorvel {

#ifdef Q_OS_WIN
class TitleBarTheme;
#endif

// Makes a top-level widget the program's main window: its title, icon, size and place, the
// window channel while it exists, and background running: closing it hides it to the tray (or
// minimises it when the desktop has no tray) and only the tray's "退出" ends the program.
class HostWindow final : public QObject {
    Q_OBJECT

public:
    static constexpr QSize initialSize{1280, 720};

    // `window` must outlive this object or be destroyed first; the channel is released with it.
    HostWindow(QWidget& window, ChannelMessenger& messenger, QObject* parent = nullptr);
    ~HostWindow() override;

    // Creates the native window, hidden, sized and centred on the work area of its screen. False
    // when the platform cannot create it.
    [[nodiscard]] bool create();
    // Shows the window; it becomes visible once its first frame is painted.
    void show();
    // Restores the window from the tray, the task bar or behind other windows.
    void restore();
    // restore(), and asks for the user's attention: another start of the program wants it.
    void bringToFront();
    // Shows a message of the application's to a user who cannot see the window: in the tray
    // while the window is hidden there, else by asking for attention on the task bar. A visible
    // window shows its messages itself.
    void showNotice(const QString& text);

    [[nodiscard]] TrayIcon& tray() noexcept { return tray_; }
    [[nodiscard]] WindowChannelHandler* channelHandler() noexcept { return channel_.get(); }

Q_SIGNALS:
    // "退出" was chosen: the window is closed, the channel released and the tray icon removed.
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HostWindow(QWidget& window, ChannelMessenger& messenger, const QIcon& icon, QObject* parent);

    void closeToBackground();
    void hideToTray();
    void minimise();
    void exit();

    QPointer<QWidget> window_;
    TrayIcon tray_;
    std::unique_ptr<WindowChannelHandler> channel_;
    bool exitRequested_ = false;
    bool waitingForFirstFrame_ = false;
#ifdef Q_OS_WIN
    std::unique_ptr<TitleBarTheme> titleBarTheme_;
#endif
};

}  // namespace quorvel
