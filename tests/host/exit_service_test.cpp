/*
 * Checks that asking the host program to exit completes without an error in two situations: no
 * handler on the channel, and a handler that answers with an error.
 */
#include "host/exit_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "host/window_channel.h"

namespace quorvel {
namespace {

TEST(ExitServiceTest, AsksTheProgramToEndAndNeverFails) {
    ManualEventLoop loop;
    ChannelMessenger messenger(loop);
    ExitService service(messenger);
    auto exit = [&] {
        Task<> ended = service.exit();
        loop.runUntilIdle();
        ASSERT_TRUE(ended.isDone());
        EXPECT_NO_THROW(ended.result());
    };

    // Nothing hosts the application.
    exit();

    MethodChannel program(messenger, std::string(windowChannelName));
    std::vector<std::string> calls;
    program.setMethodCallHandler([&](const std::string& method, const ChannelValue& argument) {
        EXPECT_TRUE(argument.isNull());
        calls.push_back(method);
        return ChannelReply::error("no_window", "Window is not available");
    });
    exit();

    // One entry only: the first request found no handler and is not delivered later, when one is
    // registered.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit"}));
}

}  // namespace
}  // namespace quorvel
