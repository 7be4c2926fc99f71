/*
 * Runs the whole application on fake ports and checks what a request to close the window leads to.
 * The test plays the desktop program: it raises the request on the events channel and records in
 * `calls` the methods the application invokes on the window channel, so an "exit" entry shows that
 * the application chose to end. The loop is manual, so each step has to be settled before its
 * effect can be checked.
 */
#include "app/quorvel_app.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/app_model_container.h"
#include "base/manual_event_loop.h"
#include "data/sensor_repository.h"
#include "host/method_channel.h"
#include "host/window_channel.h"
#include "tests/support/fake_app_ports.h"
#include "tests/support/settle.h"
#include "ui/controls/live_button.h"
#include "ui/modal/confirm_dialog.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// The window closed on a desktop without a tray, where closing ends the program.
class QuorvelAppClosingTest : public ::testing::Test {
protected:
    QuorvelAppClosingTest() {
        // Set before show(), so calls the application makes while it starts are answered and
        // recorded too.
        program.setMethodCallHandler([this](const std::string& method, const ChannelValue&) {
            calls.push_back(method);
            return method == "toggleFullscreen" ? ChannelReply::success(false)
                                                : ChannelReply::success();
        });
        root.show();
        settle(loop);
    }

    ~QuorvelAppClosingTest() override {
        for (const auto& sensor : readModel<SensorRepository>(root).sensors()) {
            readModel<SensorRepository>(root).remove(sensor->sensor().id);
        }
        // Work and timers due within this virtual second still find the application alive, because
        // the members are destroyed after this body.
        settle(loop, 1s);
    }

    void closeTheWindow() {
        Task<ChannelValue> reported = events.invokeMethod(std::string(closeRequestedMethod));
        settle(loop);
        // result() throws on a task that is still running, so completion is asserted first.
        ASSERT_TRUE(reported.isDone());
        EXPECT_NO_THROW(reported.result());
    }

    [[nodiscard]] long exits() const { return std::count(calls.begin(), calls.end(), "exit"); }

    // Declared first because the messenger, the ports and the application are built on it;
    // destruction runs in reverse, so it outlives them.
    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    FakeAppPorts ports{loop};
    AppModelContainer application{ports.on(loop, messenger)};
    QuorvelApp& root = application.root();
    // The desktop program's side of both channels.
    MethodChannel program{messenger, std::string(windowChannelName)};
    MethodChannel events{messenger, std::string(windowEventsChannelName)};
    std::vector<std::string> calls;
};

TEST_F(QuorvelAppClosingTest, WithNothingToLoseTheProgramEndsAtOnce) {
    closeTheWindow();

    EXPECT_EQ(exits(), 1);
    EXPECT_EQ(root.exitQuestion(), nullptr);
}

TEST_F(QuorvelAppClosingTest, WithASensorConnectedItAsksFirstAndEndsOnlyOnYes) {
    startWithoutWaiting(readModel<SensorRepository>(root).addDemoSensor(ChannelKind::voltage));
    settle(loop, 1s);

    // Cancelling comes first, so the second pass also shows that a declined question can be asked
    // again and that no exit was sent in between.
    for (const bool yes : {false, true}) {
        closeTheWindow();
        ConfirmDialog* question = root.exitQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->confirmButton().text(), "退出");
        EXPECT_EQ(question->cancelButton().text(), "取消");
        EXPECT_EQ(exits(), 0);
        // Closing again while it asks asks once.
        closeTheWindow();
        EXPECT_EQ(root.exitQuestion(), question);

        QTest::mouseClick(yes ? &question->confirmButton() : &question->cancelButton(),
                          Qt::LeftButton);
        settle(loop);
        EXPECT_EQ(exits(), yes ? 1 : 0);
        EXPECT_EQ(root.exitQuestion(), nullptr);
    }
}

}  // namespace
}  // namespace quorvel
