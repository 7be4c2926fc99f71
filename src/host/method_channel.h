#pragma once

#include <string>

#include "base/task.h"
#include "host/channel_messenger.h"
#include "host/channel_value.h"

namespace quorvel {

// One named channel on a messenger. Both ends create their own MethodChannel with the same name:
// the host installs the handler, the application invokes methods.
class MethodChannel {
public:
    MethodChannel(ChannelMessenger& messenger, std::string name)
        : messenger_(messenger), name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const noexcept { return name_; }

    // See ChannelMessenger::send for how a call fails.
    [[nodiscard]] Task<ChannelValue> invokeMethod(std::string method,
                                                  const ChannelValue& argument = {}) const {
        return messenger_.send(name_, std::move(method), argument);
    }

    // An empty handler releases the channel.
    void setMethodCallHandler(ChannelMessenger::Handler handler) {
        messenger_.setHandler(name_, std::move(handler));
    }

private:
    ChannelMessenger& messenger_;
    std::string name_;
};

}  // namespace quorvel
