#pragma once

#include "base/task.h"
#include "host/channel_messenger.h"
#include "host/method_channel.h"

namespace quorvel {

// Asks the desktop program to switch its window into or out of fullscreen.
class FullscreenService {
public:
    explicit FullscreenService(ChannelMessenger& messenger);

    // The fullscreen state after the switch; an empty reply counts as windowed. Fails when the
    // channel call fails or answers with something other than a bool.
    [[nodiscard]] Task<bool> toggle();

private:
    MethodChannel channel_;
};

}  // namespace quorvel
