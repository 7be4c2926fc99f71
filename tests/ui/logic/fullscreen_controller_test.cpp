/*
 * Drives the fullscreen controller through real channels on a manual loop, with a handler in the
 * test playing the window's side. State reaches the controller in three ways: the reply to a
 * toggle, a direct sync, and change events reported by the program. Each real change raises the
 * revision by one and notifies listeners; failures and repeated states do neither.
 */
#include "ui/logic/fullscreen_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "host/method_channel.h"
#include "host/window_channel.h"
#include "host/window_events.h"

namespace quorvel {
namespace {

class FullscreenControllerTest : public ::testing::Test {
protected:
    // Installs the window's side of the channel: each call is noted by method name and then
    // answered. A later call replaces the handler, but the noted calls remain.
    void answerWith(std::function<ChannelReply()> answer) {
        host.setMethodCallHandler(
            [this, answer = std::move(answer)](const std::string& method, const ChannelValue&) {
                calls.push_back(method);
                return answer();
            });
    }

    // The reply travels over the loop, so the task is done only once the loop is idle. Reading the
    // result shows that no failure gets through to the caller.
    void toggle() {
        Task<> toggled = controller.toggle();
        loop.runUntilIdle();
        ASSERT_TRUE(toggled.isDone());
        EXPECT_NO_THROW(toggled.result());
    }

    // Members are built in this order and destroyed in reverse, so the loop and the messenger
    // outlive everything that uses them.
    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    MethodChannel host{messenger, std::string(windowChannelName)};
    FullscreenService service{messenger};
    WindowEvents events{messenger};
    FullscreenController controller{service, events.fullscreenChanges()};
    std::vector<std::string> calls;
};

TEST_F(FullscreenControllerTest, TwoTogglesEndWindowedAtRevisionTwo) {
    bool fullscreen = false;
    answerWith([&] {
        fullscreen = !fullscreen;
        return ChannelReply::success(fullscreen);
    });
    std::vector<std::string> seen;
    auto subscription = controller.addListener([&] {
        // A bool converts to 1 or 0 here, so "1/1" reads as fullscreen at revision 1.
        seen.push_back(std::to_string(controller.isFullscreen()) + "/" +
                       std::to_string(controller.revision()));
    });
    EXPECT_FALSE(controller.isFullscreen());
    EXPECT_EQ(controller.revision(), 0);

    toggle();
    toggle();

    EXPECT_FALSE(controller.isFullscreen());
    EXPECT_EQ(controller.revision(), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"1/1", "0/2"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"toggleFullscreen", "toggleFullscreen"}));
}

TEST_F(FullscreenControllerTest, AnEmptyReplyMeansWindowed) {
    // Starts from fullscreen at revision 1, so that falling back to windowed is a visible change
    // and gives revision 2.
    controller.sync(true);
    answerWith([] { return ChannelReply::success(); });

    toggle();

    EXPECT_FALSE(controller.isFullscreen());
    EXPECT_EQ(controller.revision(), 2);
}

TEST_F(FullscreenControllerTest, FailuresAreSwallowedAndChangeNothing) {
    // An error, an unimplemented method and a reply of the wrong type; the missing handler below
    // is the fourth failure.
    const std::vector<std::function<ChannelReply()>> answers{
        [] { return ChannelReply::error("no_window", "Window is not available"); },
        [] { return ChannelReply::notImplemented(); },
        [] { return ChannelReply::success("yes"); },
    };
    int notifications = 0;
    auto subscription = controller.addListener([&] { ++notifications; });

    for (const auto& answer : answers) {
        answerWith(answer);
        toggle();
    }
    // With no handler nothing is noted, which is why the calls match the three answers although
    // toggle runs four times.
    host.setMethodCallHandler({});
    toggle();

    EXPECT_EQ(calls.size(), answers.size());
    EXPECT_FALSE(controller.isFullscreen());
    EXPECT_EQ(controller.revision(), 0);
    EXPECT_EQ(notifications, 0);
}

TEST_F(FullscreenControllerTest, SyncChangesOnlyOnADifferentState) {
    int notifications = 0;
    auto subscription = controller.addListener([&] { ++notifications; });

    // Equal to the initial state, so it does not count; of the two calls that follow only the
    // first does.
    controller.sync(false);
    controller.sync(true);
    controller.sync(true);

    EXPECT_TRUE(controller.isFullscreen());
    EXPECT_EQ(controller.revision(), 1);
    EXPECT_EQ(notifications, 1);
}

// The desktop's own fullscreen key changes the window without the application asking.
TEST_F(FullscreenControllerTest, FollowsTheStatesTheProgramReports) {
    // Stands for the real window's state, shared by the toggle answer and by report. Without the
    // update in report, the toggle after it would answer true instead of false.
    bool fullscreen = false;
    answerWith([&] {
        fullscreen = !fullscreen;
        return ChannelReply::success(fullscreen);
    });
    // Sends the other way round: the test plays the program, and WindowEvents passes the change on
    // to the controller.
    const MethodChannel program(messenger, std::string(windowEventsChannelName));
    auto report = [&](bool state) {
        fullscreen = state;
        Task<ChannelValue> reported =
            program.invokeMethod(std::string(fullscreenChangedMethod), state);
        loop.runUntilIdle();
        ASSERT_TRUE(reported.isDone());
        EXPECT_NO_THROW(reported.result());
    };

    report(true);
    EXPECT_TRUE(controller.isFullscreen());
    EXPECT_EQ(controller.revision(), 1);

    // The next press leaves fullscreen, as the window shows it.
    toggle();
    EXPECT_FALSE(controller.isFullscreen());
    EXPECT_EQ(controller.revision(), 2);

    report(true);
    report(false);
    EXPECT_FALSE(controller.isFullscreen());
    // One report, one toggle and two more reports, each a real change, make four.
    EXPECT_EQ(controller.revision(), 4);
}

}  // namespace
}  // namespace quorvel
