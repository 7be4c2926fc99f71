#pragma once

#include <string>

#include "base/task.h"
#include "host/channel_messenger.h"
#include "host/method_channel.h"

namespace quorvel {

// Passes the messages the window shows to the desktop program, which shows them where the user
// sees them while the window is hidden or minimised: a timed recording that ends while the window
// is in the tray would otherwise go unnoticed.
class NoticeService {
public:
    explicit NoticeService(ChannelMessenger& messenger);

    // Never fails: a program that shows no notices leaves the message to the window.
    Task<> show(std::string text);

private:
    MethodChannel channel_;
};

}  // namespace quorvel
