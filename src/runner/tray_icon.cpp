/*
 * Puts the program's icon in the system tray and turns clicks and menu entries into signals. add()
 * moves the state from absent to requested; confirm() then makes it added, either at once or when
 * the embedded window is exposed. If that takes longer than the timer allows, giveUp() goes back
 * to absent through remove(). Balloons and messages are dropped unless the state is added.
 */
#include "runner/tray_icon.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include "runner/runner_log.h"

namespace quorvel {

namespace {

// On X11 without a platform tray, Qt puts the icon in a window of its own that the tray host
// embeds and then maps: the window is exposed once the icon is in the tray. Elsewhere (the
// Windows shell, a StatusNotifier host) the platform takes the icon in QSystemTrayIcon::show().
QWindow* embeddedIconWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("QSystemTrayIconSys")) {
            return widget->windowHandle();
        }
    }
    return nullptr;
}

}  // namespace

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent) : QObject(parent), icon_(icon) {
    connect(menu_.addAction(QStringLiteral("显示主界面")), &QAction::triggered, this,
            &TrayIcon::restoreRequested);
    menu_.addSeparator();
    connect(menu_.addAction(QStringLiteral("退出")), &QAction::triggered, this,
            &TrayIcon::exitRequested);
    // The icon does not take ownership of the menu, so menu_ has to outlive it.
    icon_.setContextMenu(&menu_);
    icon_.setToolTip(QStringLiteral("Quorvel"));
    connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
    confirmation_.setSingleShot(true);
    confirmation_.setInterval(confirmationTimeout);
    connect(&confirmation_, &QTimer::timeout, this, &TrayIcon::giveUp);
}

bool TrayIcon::add() {
    if (state_ != State::absent) {
        return true;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qCDebug(runnerLog) << "tray: no system tray";
        return false;
    }
    state_ = State::requested;
    icon_.show();
    embedding_ = embeddedIconWindow();
    // The window may already be exposed when show() returns. Waiting for another Expose event
    // could then end in a false refusal, so this case is confirmed directly.
    if (embedding_ == nullptr || embedding_->isExposed()) {
        confirm();
        return true;
    }
    qCDebug(runnerLog) << "tray: icon requested";
    embedding_->installEventFilter(this);
    confirmation_.start();
    return true;
}

void TrayIcon::remove() {
    if (state_ == State::absent) {
        return;
    }
    const bool wasAdded = state_ == State::added;
    // The state is reset before the icon is hidden, so an Expose event that still arrives cannot
    // confirm a withdrawn request.
    state_ = State::absent;
    confirmation_.stop();
    if (embedding_) {
        embedding_->removeEventFilter(this);
    }
    icon_.hide();
    qCDebug(runnerLog) << (wasAdded ? "tray: icon removed" : "tray: request withdrawn");
}

void TrayIcon::showBalloon() {
    if (state_ != State::added) {
        return;
    }
    icon_.showMessage(QStringLiteral("仍在后台运行"),
                      QStringLiteral("传感器连接和记录会继续，点击托盘图标可恢复窗口。"),
                      QSystemTrayIcon::Information, balloonMilliseconds);
    qCDebug(runnerLog) << "tray: balloon shown for" << balloonMilliseconds << "ms";
}

void TrayIcon::showMessage(const QString& text) {
    if (state_ != State::added) {
        return;
    }
    icon_.showMessage(QStringLiteral("Quorvel"), text, QSystemTrayIcon::Information,
                      balloonMilliseconds);
    qCDebug(runnerLog) << "tray: message shown:" << text;
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == embedding_ && event->type() == QEvent::Expose && embedding_->isExposed() &&
        state_ == State::requested) {
        embedding_->removeEventFilter(this);
        confirm();
    }
    return QObject::eventFilter(watched, event);
}

void TrayIcon::confirm() {
    confirmation_.stop();
    // State first, signal last: a slot on added() can call showBalloon() and have it shown.
    state_ = State::added;
    qCDebug(runnerLog) << "tray: icon added";
    Q_EMIT added();
}

void TrayIcon::giveUp() {
    if (state_ != State::requested) {
        return;
    }
    qCWarning(runnerLog) << "tray: the tray host did not take the icon";
    // remove() comes before the signal, so a slot on refused() finds the state absent and may call
    // add() again.
    remove();
    Q_EMIT refused();
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason) {
    // A right click (Context) only opens the menu, and a middle click does nothing.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
        Q_EMIT restoreRequested();
    }
}

}  // namespace quorvel
