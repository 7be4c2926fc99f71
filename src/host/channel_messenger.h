#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/completer.h"
#include "base/event_loop.h"
#include "base/task.h"
#include "host/channel_reply.h"
#include "host/channel_value.h"

namespace quorvel {

// Carries method calls between the application and the program that hosts it, by channel name.
// The host installs a handler per channel; a caller sends a method name with one argument and
// gets the handler's reply as a task. Like a message to another process, a call is delivered in a
// later loop step and its caller resumes in a step after that. The loop may never run those steps
// once the messenger is gone, so the messenger ends its calls itself when it goes away.
class ChannelMessenger {
public:
    // Answers one call; runs on the loop's thread and must reply before returning.
    using Handler =
        std::function<ChannelReply(const std::string& method, const ChannelValue& argument)>;

    explicit ChannelMessenger(EventLoop& loop);
    ChannelMessenger(const ChannelMessenger&) = delete;
    ChannelMessenger& operator=(const ChannelMessenger&) = delete;
    // Fails every call not yet answered with ChannelException::Kind::cancelled and resumes every
    // caller still waiting, answered or not, at once: their frames finish here.
    ~ChannelMessenger();

    // Installs `handler` for `channel`, replacing any other; an empty handler removes it.
    void setHandler(const std::string& channel, Handler handler);

    // Yields the success value; fails with ChannelException when the reply is an error or
    // "not implemented", when no handler is installed at delivery, or when the messenger goes
    // away before delivery. A handler that throws fails the call with its exception.
    [[nodiscard]] Task<ChannelValue> send(std::string channel, std::string method,
                                          const ChannelValue& argument);

private:
    using Handlers = std::map<std::string, Handler, std::less<>>;

    EventLoop& loop_;
    std::shared_ptr<Handlers> handlers_;
    // Calls whose callers have not resumed yet; settled ones are dropped on the next send.
    std::vector<Completer<ChannelValue>> calls_;
};

}  // namespace quorvel
