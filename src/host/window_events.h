#pragma once

#include <string>
#include <variant>

#include "base/broadcast.h"
#include "host/channel_messenger.h"
#include "host/channel_reply.h"
#include "host/channel_value.h"
#include "host/method_channel.h"

namespace quorvel {

// What the desktop program reports about its window, whoever changed it: the desktop's own
// fullscreen key as well as the application's button, and a close that ends the program where the
// desktop has no tray. Serves the window events channel while it lives.
class WindowEvents {
public:
    explicit WindowEvents(ChannelMessenger& messenger);
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;
    // Releases the channel: later reports fail on the program's side.
    ~WindowEvents();

    // The window's fullscreen state after each change.
    [[nodiscard]] Broadcast<bool>& fullscreenChanges() noexcept { return fullscreenChanges_; }
    // The user closed the window on a desktop without a tray.
    [[nodiscard]] Broadcast<std::monostate>& closeRequests() noexcept { return closeRequests_; }

    // Answers one report, always exactly once: an empty success, an error for an argument of the
    // wrong type, "not implemented" for a method it does not know.
    [[nodiscard]] ChannelReply handle(const std::string& method, const ChannelValue& argument);

private:
    MethodChannel channel_;
    Broadcast<bool> fullscreenChanges_;
    Broadcast<std::monostate> closeRequests_;
};

}  // namespace quorvel
