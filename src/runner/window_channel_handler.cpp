#include "runner/window_channel_handler.h"

#include <QEvent>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/window_channel.h"
#include "runner/runner_log.h"

namespace quorvel {

namespace {

// A size entry as whole logical pixels: 32- or 64-bit integers as they are, floating-point values
// rounded half away from zero, anything else as 0; then kept between 1 and the largest size a
// widget can have.
int pixelsOf(const ChannelValue& entry) {
    constexpr double largest = QWIDGETSIZE_MAX;
    double pixels = 0;
    if (const auto* int32Value = entry.getIf<std::int32_t>()) {
        pixels = *int32Value;
    } else if (const auto* int64Value = entry.getIf<std::int64_t>()) {
        pixels = static_cast<double>(*int64Value);
    } else if (const auto* doubleValue = entry.getIf<double>();
               doubleValue && !std::isnan(*doubleValue)) {
        pixels = std::round(*doubleValue);
    }
    return static_cast<int>(std::clamp(pixels, 1.0, largest));
}

}  // namespace

WindowChannelHandler::WindowChannelHandler(QWidget* window, ChannelMessenger& messenger,
                                           ShowNotice showNotice)
    : window_(window),
      channel_(messenger, std::string(windowChannelName)),
      events_(messenger, std::string(windowEventsChannelName)),
      showNotice_(std::move(showNotice)) {
    if (window_) {
        fullscreen_ = window_->isFullScreen();
        window_->installEventFilter(this);
        applyMinimum();
    }
    channel_.setMethodCallHandler([this](const std::string& method, const ChannelValue& argument) {
        return handle(method, argument);
    });
}

WindowChannelHandler::~WindowChannelHandler() {
    channel_.setMethodCallHandler({});
    if (window_) {
        window_->removeEventFilter(this);
    }
}

ChannelReply WindowChannelHandler::handle(const std::string& method, const ChannelValue& argument) {
    if (method == toggleFullscreenMethod) {
        return toggleFullscreen();
    }
    if (method == setMinimumSizeMethod) {
        return setMinimumSize(argument);
    }
    if (method == showNoticeMethod) {
        return showNotice(argument);
    }
    return ChannelReply::notImplemented();
}

ChannelReply WindowChannelHandler::toggleFullscreen() {
    if (!window_) {
        return ChannelReply::error("no_window", "Window is not available");
    }
    // The window's own state decides: the desktop may have switched it meanwhile.
    if (window_->isFullScreen()) {
        if (restoreMaximized_) {
            window_->showMaximized();
        } else {
            window_->showNormal();
        }
    } else {
        window_->showFullScreen();
    }
    return ChannelReply::success(fullscreen_);
}

ChannelReply WindowChannelHandler::setMinimumSize(const ChannelValue& argument) {
    const auto* entries = argument.getIf<ChannelValue::Map>();
    if (!window_ || !entries) {
        return ChannelReply::success();
    }
    const auto width = entries->find("width");
    const auto height = entries->find("height");
    if (width == entries->end() || height == entries->end()) {
        return ChannelReply::success();
    }
    minimumSize_ = QSize(pixelsOf(width->second), pixelsOf(height->second));
    applyMinimum();
    return ChannelReply::success();
}

ChannelReply WindowChannelHandler::showNotice(const ChannelValue& argument) {
    const auto* text = argument.getIf<std::string>();
    // Like a malformed minimum size, a notice without text changes nothing.
    if (text != nullptr && !text->empty() && showNotice_) {
        showNotice_(QString::fromStdString(*text));
    }
    return ChannelReply::success();
}

bool WindowChannelHandler::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::WindowStateChange:
            followState(static_cast<QWindowStateChangeEvent*>(event)->oldState());
            break;
        case QEvent::Show:
            if (QWindow* native = window_->windowHandle(); native != nullptr && native != native_) {
                native_ = native;
                connect(native, &QWindow::screenChanged, this, &WindowChannelHandler::followScreen);
                followScreen(native->screen());
            }
            break;
        case QEvent::Move:
            // The desktop's frame is known once it has framed the window.
            applyMinimum();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowChannelHandler::followScreen(QScreen* screen) {
    disconnect(screenArea_);
    if (screen != nullptr) {
        // A task bar that moves or grows, or a projector that changes its resolution.
        screenArea_ = connect(screen, &QScreen::availableGeometryChanged, this,
                              &WindowChannelHandler::applyMinimum);
    }
    applyMinimum();
}

void WindowChannelHandler::followState(Qt::WindowStates previous) {
    const bool fullscreen = window_->isFullScreen();
    if (fullscreen == fullscreen_) {
        return;
    }
    fullscreen_ = fullscreen;
    if (fullscreen) {
        // A window manager may keep the maximised state beside fullscreen.
        restoreMaximized_ = ((previous | window_->windowState()) & Qt::WindowMaximized) != 0;
        // A fullscreen window keeps no minimum that could exceed its screen.
        window_->setMinimumSize(1, 1);
    } else {
        // Held back while the window covered the screen.
        applyMinimum();
    }
    qCDebug(runnerLog) << (fullscreen ? "entered fullscreen" : "left fullscreen");
    // The application may not listen yet; it starts windowed, as the window does.
    startWithoutWaiting(events_.invokeMethod(std::string(fullscreenChangedMethod), fullscreen));
}

void WindowChannelHandler::applyMinimum() {
    if (!fullscreen_) {
        // A smaller window grows to it, keeping its position.
        window_->setMinimumSize(minimumSize_.boundedTo(largestWindow()));
    }
}

QSize WindowChannelHandler::largestWindow() const {
    const QScreen* screen = window_->screen();
    if (screen == nullptr) {
        return minimumSize_;
    }
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    return (screen->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

}  // namespace quorvel
