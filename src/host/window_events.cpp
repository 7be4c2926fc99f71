/*
 * Registers a handler on the window events channel at construction, turns each valid fullscreen
 * report into a broadcast, and removes the handler at destruction.
 */
#include "host/window_events.h"

#include "host/window_channel.h"

namespace quorvel {

WindowEvents::WindowEvents(ChannelMessenger& messenger)
    : channel_(messenger, std::string(windowEventsChannelName)) {
    channel_.setMethodCallHandler([this](const std::string& method, const ChannelValue& argument) {
        return handle(method, argument);
    });
}

WindowEvents::~WindowEvents() {
    // The installed handler captures `this`, so it must not outlive the object.
    channel_.setMethodCallHandler({});
}

ChannelReply WindowEvents::handle(const std::string& method, const ChannelValue& argument) {
    if (method == fullscreenChangedMethod) {
        // The stored type must match exactly: an integer 1 is refused, not converted.
        const bool* fullscreen = argument.getIf<bool>();
        if (fullscreen == nullptr) {
            return ChannelReply::error("bad_argument", "fullscreenChanged takes a bool");
        }
        fullscreenChanges_.emit(*fullscreen);
        return ChannelReply::success();
    }
    return ChannelReply::notImplemented();
}

}  // namespace quorvel
