#pragma once

#include <optional>

#include "base/task.h"
#include "host/channel_messenger.h"
#include "host/method_channel.h"

namespace quorvel {

// A size in logical pixels, as the layout measures it.
struct LogicalSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const LogicalSize&, const LogicalSize&) = default;
};

// Tells the desktop program the smallest window the dashboard fits in. The process has one; it
// remembers the last size it was given so that a repeated size costs no call.
class WindowSizeService {
public:
    explicit WindowSizeService(ChannelMessenger& messenger);

    // Sends the size rounded to whole pixels (halves away from zero). A size that is not finite
    // or does not fit a 32-bit integer is dropped. Never fails: a failed call is not retried for
    // the same size.
    Task<> setMinimumSize(LogicalSize size);

private:
    MethodChannel channel_;
    std::optional<LogicalSize> lastSent_;
};

}  // namespace quorvel
