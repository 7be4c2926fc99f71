#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <chrono>

namespace quorvel {

// The program's icon in the system tray, with its menu and its one balloon. Its texts are fixed
// Chinese: they do not follow the application's language.
//
// The icon counts as added only once the desktop has taken it: a tray host that owns the tray but
// does not answer must not leave the program without a way back to its window.
class TrayIcon final : public QObject {
    Q_OBJECT

public:
    static constexpr int balloonMilliseconds = 6000;
    // How long the desktop may take to put the icon in its tray before the request is withdrawn.
    static constexpr std::chrono::milliseconds confirmationTimeout{2000};

    explicit TrayIcon(const QIcon& icon, QObject* parent = nullptr);

    // Asks the desktop to put the icon in its tray; false when the desktop has no tray. Otherwise
    // added() or refused() follows, added() possibly before this returns. Asking again while the
    // desktop has not answered, or once the icon is added, does nothing.
    bool add();
    // Takes the icon out of the tray, or withdraws the request.
    void remove();
    [[nodiscard]] bool isAdded() const noexcept { return state_ == State::added; }
    [[nodiscard]] bool isRequested() const noexcept { return state_ == State::requested; }

    // Tells the user that closing the window left the program running.
    void showBalloon();
    // A message of the application's for a user whose window is hidden; only while the icon is
    // added.
    void showMessage(const QString& text);

    [[nodiscard]] QMenu& menu() noexcept { return menu_; }

Q_SIGNALS:
    // The desktop has put the icon in its tray.
    void added();
    // The desktop did not take the icon in time; the request is withdrawn.
    void refused();
    // A click or double click on the icon, or "显示主界面" in its menu.
    void restoreRequested();
    // "退出" in its menu.
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { absent, requested, added };

    void confirm();
    void giveUp();
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    // Before the icon, which refers to it.
    QMenu menu_;
    QSystemTrayIcon icon_;
    State state_ = State::absent;
    // The window Qt embeds in an X11 tray while the desktop has not mapped it.
    QPointer<QWindow> embedding_;
    QTimer confirmation_;
};

}  // namespace quorvel
