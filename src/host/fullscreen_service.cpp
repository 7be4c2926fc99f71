/*
 * Sends the toggle request over the window channel and turns the reply into a bool; a failed
 * call's exception passes through to the awaiting caller.
 */
#include "host/fullscreen_service.h"

#include <stdexcept>
#include <string>

#include "host/window_channel.h"

namespace quorvel {

FullscreenService::FullscreenService(ChannelMessenger& messenger)
    : channel_(messenger, std::string(windowChannelName)) {}

Task<bool> FullscreenService::toggle() {
    Task<ChannelValue> call = channel_.invokeMethod(std::string(toggleFullscreenMethod));
    const ChannelValue reply = co_await call;
    if (reply.isNull()) {
        co_return false;
    }
    // The pointer tells the type, not the value: a reply of false still enters this branch.
    if (const bool* fullscreen = reply.getIf<bool>()) {
        co_return *fullscreen;
    }
    throw std::runtime_error("toggleFullscreen answered with a value that is not a bool");
}

}  // namespace quorvel
