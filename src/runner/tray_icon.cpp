#include "runner/tray_icon.h"

#include <QAction>

#include "runner/runner_log.h"

namespace quorvel {

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent) : QObject(parent), icon_(icon) {
    connect(menu_.addAction(QStringLiteral("显示主界面")), &QAction::triggered, this,
            &TrayIcon::restoreRequested);
    menu_.addSeparator();
    connect(menu_.addAction(QStringLiteral("退出")), &QAction::triggered, this,
            &TrayIcon::exitRequested);
    icon_.setContextMenu(&menu_);
    icon_.setToolTip(QStringLiteral("Quorvel"));
    connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
}

bool TrayIcon::add() {
    if (added_) {
        return true;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qCDebug(runnerLog) << "tray: no system tray";
        return false;
    }
    icon_.show();
    added_ = true;
    qCDebug(runnerLog) << "tray: icon added";
    return true;
}

void TrayIcon::remove() {
    if (added_) {
        icon_.hide();
        added_ = false;
        qCDebug(runnerLog) << "tray: icon removed";
    }
}

void TrayIcon::showBalloon() {
    if (!added_) {
        return;
    }
    icon_.showMessage(QStringLiteral("仍在后台运行"),
                      QStringLiteral("传感器连接和记录会继续，点击托盘图标可恢复窗口。"),
                      QSystemTrayIcon::Information, balloonMilliseconds);
    qCDebug(runnerLog) << "tray: balloon shown for" << balloonMilliseconds << "ms";
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
        Q_EMIT restoreRequested();
    }
}

}  // namespace quorvel
