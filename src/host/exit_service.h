#pragma once

#include "base/task.h"
#include "host/channel_messenger.h"
#include "host/method_channel.h"

namespace quorvel {

// Asks the desktop program to end, as its tray menu's "退出" does: the way out where the desktop
// has no tray.
class ExitService {
public:
    explicit ExitService(ChannelMessenger& messenger);

    // Never fails: without a program to end, nothing happens.
    Task<> exit();

private:
    MethodChannel channel_;
};

}  // namespace quorvel
