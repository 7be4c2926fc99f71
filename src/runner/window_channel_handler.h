#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "host/channel_messenger.h"
#include "host/channel_reply.h"
#include "host/channel_value.h"
#include "host/method_channel.h"

namespace quorvel {

// Serves the window channel for one top-level window: switches it into and out of fullscreen,
// keeps it at least as large as the application asks, and passes the application's notices on.
// Installed on the messenger while this object lives. It follows the window's real state, whoever
// changes it (the desktop has its own fullscreen key), and reports each fullscreen change on the
// window events channel.
//
// Sizes stay in logical pixels, as the application sends them and as Qt keeps a widget's minimum:
// Qt converts them at the scale of the screen the window is on, so the minimum stays right when
// the window moves to a monitor of another scale. The minimum applied never exceeds the area the
// screen has for windows (a 1024 × 768 projector is narrower than eight sensors' cards): the
// application scrolls what does not fit.
class WindowChannelHandler final : public QObject {
public:
    // The minimum until the application reports one.
    static constexpr QSize initialMinimumSize{480, 408};

    // Shows a notice of the application's where the user sees it.
    using ShowNotice = std::function<void(const QString& text)>;

    // Applies the initial minimum to `window` and installs the handler. Notices go to
    // `showNotice`, or nowhere without one.
    WindowChannelHandler(QWidget* window, ChannelMessenger& messenger, ShowNotice showNotice = {});
    WindowChannelHandler(const WindowChannelHandler&) = delete;
    WindowChannelHandler& operator=(const WindowChannelHandler&) = delete;
    // Releases the channel: later calls fail on the caller's side.
    ~WindowChannelHandler() override;

    // Answers one call, always exactly once.
    [[nodiscard]] ChannelReply handle(const std::string& method, const ChannelValue& argument);

    [[nodiscard]] bool isFullscreen() const noexcept { return fullscreen_; }
    // The last minimum asked for; applied to the window, as far as its screen allows, unless it is
    // fullscreen.
    [[nodiscard]] QSize minimumSize() const noexcept { return minimumSize_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] ChannelReply toggleFullscreen();
    [[nodiscard]] ChannelReply setMinimumSize(const ChannelValue& argument);
    [[nodiscard]] ChannelReply showNotice(const ChannelValue& argument);
    void followState(Qt::WindowStates previous);
    void followScreen(QScreen* screen);
    void applyMinimum();
    // The largest window the screen has room for, without the frame.
    [[nodiscard]] QSize largestWindow() const;

    QPointer<QWidget> window_;
    MethodChannel channel_;
    MethodChannel events_;
    ShowNotice showNotice_;
    bool fullscreen_ = false;
    // What leaving fullscreen returns to.
    bool restoreMaximized_ = false;
    QSize minimumSize_ = initialMinimumSize;
    // The native window whose screen is followed, once it exists.
    QPointer<QWindow> native_;
    QMetaObject::Connection screenArea_;
};

}  // namespace quorvel
