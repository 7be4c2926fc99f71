/*
 * Checks the reports that go from the host program to the application. A report is a method call
 * on the events channel; WindowEvents answers it and passes a fullscreen state on to its
 * listeners. The fixture plays the program and records what a listener sees.
 */
#include "host/window_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "host/channel_exception.h"
#include "host/window_channel.h"

namespace quorvel {
namespace {

class WindowEventsTest : public ::testing::Test {
protected:
    // A report as the desktop program sends it; the kind of failure, or none.
    std::optional<ChannelException::Kind> report(const std::string& method,
                                                 const ChannelValue& argument) {
        Task<ChannelValue> reported = program.invokeMethod(method, argument);
        loop.runUntilIdle();
        EXPECT_TRUE(reported.isDone());
        try {
            // An accepted report is answered with an empty value.
            EXPECT_TRUE(reported.result().isNull());
        } catch (const ChannelException& error) {
            return error.kind();
        }
        return std::nullopt;
    }

    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    MethodChannel program{messenger, std::string(windowEventsChannelName)};
    // Held by pointer so that a test can destroy it early; the subscription below then outlives
    // it.
    std::unique_ptr<WindowEvents> events = std::make_unique<WindowEvents>(messenger);
    std::vector<bool> seen;
    Subscription subscription =
        events->fullscreenChanges().listen([this](bool fullscreen) { seen.push_back(fullscreen); });
};

TEST_F(WindowEventsTest, PassesOnEachFullscreenState) {
    EXPECT_EQ(report("fullscreenChanged", true), std::nullopt);
    EXPECT_EQ(report("fullscreenChanged", false), std::nullopt);
    // A repeated state is passed on again; repeats are not filtered.
    EXPECT_EQ(report("fullscreenChanged", false), std::nullopt);

    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
}

TEST_F(WindowEventsTest, RefusesWhatItDoesNotUnderstand) {
    // A known method with an argument that is not a bool is an error, the text "true" included,
    // while an unknown method counts as not implemented.
    EXPECT_EQ(report("fullscreenChanged", ChannelValue()), ChannelException::Kind::error);
    EXPECT_EQ(report("fullscreenChanged", "true"), ChannelException::Kind::error);
    EXPECT_EQ(report("maximized", true), ChannelException::Kind::notImplemented);

    EXPECT_TRUE(seen.empty());
}

TEST_F(WindowEventsTest, TheChannelIsReleasedWithTheObject) {
    events.reset();

    EXPECT_EQ(report("fullscreenChanged", true), ChannelException::Kind::noHandler);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace quorvel
