#pragma once

#include <string>

#include "base/broadcast.h"
#include "host/channel_messenger.h"
#include "host/channel_reply.h"
#include "host/channel_value.h"
#include "host/method_channel.h"

namespace quorvel {

// What the desktop program reports about its window, whoever changed it: the desktop's own
// fullscreen key as well as the application's button. Serves the window events channel while it
// lives.
class WindowEvents {
public:
    explicit WindowEvents(ChannelMessenger& messenger);
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;
    // Releases the channel: later reports fail on the program's side.
    ~WindowEvents();

    // The window's fullscreen state after each change.
    [[nodiscard]] Broadcast<bool>& fullscreenChanges() noexcept { return fullscreenChanges_; }

    // Answers one report, always exactly once: an empty success, an error for an argument of the
    // wrong type, "not implemented" for a method it does not know.
    [[nodiscard]] ChannelReply handle(const std::string& method, const ChannelValue& argument);

private:
    MethodChannel channel_;
    Broadcast<bool> fullscreenChanges_;
};

}  // namespace quorvel
