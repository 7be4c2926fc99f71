/*
 * Sends a call without an argument over the window channel and waits for the answer, swallowing
 * standard exceptions so that the caller's task completes normally.
 */
#include "host/exit_service.h"

#include <exception>
#include <string>

#include "host/window_channel.h"

namespace quorvel {

ExitService::ExitService(ChannelMessenger& messenger)
    : channel_(messenger, std::string(windowChannelName)) {}

Task<> ExitService::exit() {
    try {
        Task<ChannelValue> call = channel_.invokeMethod(std::string(exitMethod));
        co_await call;
    } catch (const std::exception&) {
        // Nothing hosts the application.
    }
}

}  // namespace quorvel
