#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

namespace quorvel {

// The program's icon in the system tray, with its menu and its one balloon. Its texts are fixed
// Chinese: they do not follow the application's language.
class TrayIcon final : public QObject {
    Q_OBJECT

public:
    static constexpr int balloonMilliseconds = 6000;

    explicit TrayIcon(const QIcon& icon, QObject* parent = nullptr);

    // Puts the icon in the tray; false when the desktop has no tray. Adding it again does nothing.
    bool add();
    void remove();
    [[nodiscard]] bool isAdded() const noexcept { return added_; }

    // Tells the user that closing the window left the program running.
    void showBalloon();

    [[nodiscard]] QMenu& menu() noexcept { return menu_; }

Q_SIGNALS:
    // A click or double click on the icon, or "显示主界面" in its menu.
    void restoreRequested();
    // "退出" in its menu.
    void exitRequested();

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    // Before the icon, which refers to it.
    QMenu menu_;
    QSystemTrayIcon icon_;
    bool added_ = false;
};

}  // namespace quorvel
