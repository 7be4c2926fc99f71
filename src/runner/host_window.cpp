#include "runner/host_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "runner/app_icon.h"
#include "runner/runner_log.h"
#include "runner/window_placement.h"

#ifdef Q_OS_WIN
#include "runner/title_bar_theme.h"
#endif

namespace quorvel {

namespace {

// The program sets the application's icon first thing; reading the icon's eight sizes again
// would cost about 10 ms of start-up for each of the window and the tray.
QIcon programIcon() {
    const QIcon icon = QApplication::windowIcon();
    return icon.availableSizes().isEmpty() ? appIcon() : icon;
}

}  // namespace

HostWindow::HostWindow(QWidget& window, ChannelMessenger& messenger, QObject* parent)
    : HostWindow(window, messenger, programIcon(), parent) {}

HostWindow::HostWindow(QWidget& window, ChannelMessenger& messenger, const QIcon& icon,
                       QObject* parent)
    : QObject(parent),
      window_(&window),
      tray_(icon),
      channel_(std::make_unique<WindowChannelHandler>(
          &window, messenger, [this](const QString& text) { showNotice(text); })) {
    window.setWindowIcon(icon);
    window.installEventFilter(this);
    // Gone with the window, so that no call is answered for a window that does not exist.
    connect(&window, &QObject::destroyed, this, [this] { channel_.reset(); });
    connect(&tray_, &TrayIcon::added, this, [this] {
        tray_.showBalloon();
        hideToTray();
    });
    connect(&tray_, &TrayIcon::refused, this, &HostWindow::minimise);
    connect(&tray_, &TrayIcon::restoreRequested, this, &HostWindow::restore);
    connect(&tray_, &TrayIcon::exitRequested, this, &HostWindow::exit);
}

HostWindow::~HostWindow() {
    if (window_) {
        window_->removeEventFilter(this);
    }
}

bool HostWindow::create() {
    window_->resize(initialSize);
    window_->winId();
    const QWindow* native = window_->windowHandle();
    if (native == nullptr || native->handle() == nullptr) {
        return false;
    }
    const QScreen* screen = native->screen();
    if (screen != nullptr) {
        window_->move(centredTopLeft(screen->availableGeometry(), window_->frameGeometry().size()));
    }
#ifdef Q_OS_WIN
    titleBarTheme_ = std::make_unique<TitleBarTheme>(*window_);
#endif
    return true;
}

void HostWindow::show() {
    // Transparent until the first frame is on screen, so the window never shows empty.
    waitingForFirstFrame_ = true;
    window_->setWindowOpacity(0.0);
    window_->windowHandle()->installEventFilter(this);
    window_->show();
}

void HostWindow::restore() {
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    qCDebug(runnerLog) << "window restored";
}

void HostWindow::bringToFront() {
    restore();
    QApplication::alert(window_);
}

void HostWindow::showNotice(const QString& text) {
    if (window_->isVisible() && !window_->isMinimized()) {
        return;
    }
    if (tray_.isAdded()) {
        tray_.showMessage(text);
        return;
    }
    QApplication::alert(window_);
}

bool HostWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close && !exitRequested_) {
        event->ignore();
        closeToBackground();
        return true;
    }
    if (waitingForFirstFrame_ && event->type() == QEvent::Expose &&
        watched == window_->windowHandle() && window_->windowHandle()->isExposed()) {
        // The window paints while the expose event is handled; show it once that is done.
        waitingForFirstFrame_ = false;
        watched->removeEventFilter(this);
        QTimer::singleShot(0, window_, [window = window_] {
            window->setWindowOpacity(1.0);
            qCDebug(runnerLog) << "window shown after its first frame";
        });
    }
    return QObject::eventFilter(watched, event);
}

void HostWindow::closeToBackground() {
    if (tray_.isAdded()) {
        hideToTray();
        return;
    }
    if (tray_.isRequested()) {
        // The desktop has not answered yet; added() or refused() decides.
        return;
    }
    if (!tray_.add()) {
        minimise();
    }
}

void HostWindow::hideToTray() {
    window_->hide();
    qCDebug(runnerLog) << "window hidden to the tray";
}

void HostWindow::minimise() {
    // Still reachable from the task bar; the next close tries the tray again.
    window_->showMinimized();
    qCDebug(runnerLog) << "window minimised: no tray";
}

void HostWindow::exit() {
    exitRequested_ = true;
    channel_.reset();
    tray_.remove();
    window_->close();
    qCDebug(runnerLog) << "exit requested";
    Q_EMIT exitRequested();
}

}  // namespace quorvel
