/*
 * Sends method calls through a ChannelMessenger on a hand-driven loop to a handler that acts on a
 * real, shown QWidget, then checks the reply, the handler's state and the widget. The fixture owns
 * loop, messenger, window and handler, and call() runs the loop until the reply is there. Two
 * minimum sizes matter: the one the handler remembers and the one in force on the widget. They
 * differ while the window is fullscreen and when the request is larger than the screen allows.
 * Geometry that the window system may deliver late is polled for.
 */
#include "runner/window_channel_handler.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "host/channel_exception.h"
#include "host/fullscreen_service.h"
#include "host/window_channel.h"
#include "host/window_events.h"

namespace quorvel {
namespace {

using Map = ChannelValue::Map;

// Takes channel values instead of integers, so that a test can also pass entries of the wrong
// type.
ChannelValue size(ChannelValue width, ChannelValue height) {
    return Map{{"width", std::move(width)}, {"height", std::move(height)}};
}

// The desktop switches the window itself (its own fullscreen key): the widget's state changes
// without a call on the channel.
void desktopSets(QWidget& window, Qt::WindowStates state) {
    window.setWindowState(state);
}

class WindowChannelHandlerTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the handler is already attached when
    // the window gets its geometry and is shown. The tests rely on this normal geometry, for
    // example when they expect the window back at 100,50 after fullscreen.
    WindowChannelHandlerTest() {
        window->setGeometry(100, 50, 1280, 720);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // A call through the channel, as the application makes it.
    ChannelValue call(const std::string& method, const ChannelValue& argument = {}) {
        MethodChannel channel(messenger, std::string(windowChannelName));
        Task<ChannelValue> reply = channel.invokeMethod(method, argument);
        loop.runUntilIdle();
        EXPECT_TRUE(reply.isDone());
        // An error reply is thrown from here as a ChannelException, so this helper suits calls
        // that should succeed. Tests of failures keep the task and catch the exception themselves.
        return reply.result();
    }

    void setMinimum(ChannelValue width, ChannelValue height) {
        EXPECT_TRUE(call("setMinimumSize", size(std::move(width), std::move(height))).isNull());
    }

    // The order of these members matters: the messenger uses the loop, and the handler uses the
    // window and the messenger. Destruction runs in reverse, so the handler goes while everything
    // it refers to still exists.
    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    std::unique_ptr<WindowChannelHandler> handler =
        std::make_unique<WindowChannelHandler>(window.get(), messenger);
};

TEST_F(WindowChannelHandlerTest, StartsWithTheDefaultMinimum) {
    EXPECT_EQ(window->minimumSize(), QSize(480, 408));
    EXPECT_EQ(handler->minimumSize(), QSize(480, 408));
}

TEST_F(WindowChannelHandlerTest, AnswersAnUnknownMethodAsNotImplemented) {
    MethodChannel channel(messenger, std::string(windowChannelName));
    Task<ChannelValue> reply = channel.invokeMethod("setTitle", "Quorvel");
    loop.runUntilIdle();

    try {
        reply.result();
        ADD_FAILURE() << "an unknown method succeeded";
    } catch (const ChannelException& error) {
        EXPECT_EQ(error.kind(), ChannelException::Kind::notImplemented);
    }
}

TEST_F(WindowChannelHandlerTest, ToggleFullscreenWithoutAWindowAnswersNoWindow) {
    // The handler holds a plain pointer to the window, so it has to go first. This also releases
    // the channel before the orphan is built on the same messenger.
    handler.reset();
    window.reset();
    WindowChannelHandler orphan(nullptr, messenger);

    // Calling handle() directly gives the whole reply, so the error's code, message and absent
    // details can be compared at once.
    const ChannelReply reply = orphan.handle("toggleFullscreen", {});

    EXPECT_EQ(reply.variant(), ChannelReply::Variant(ChannelReply::Error{
                                   "no_window", "Window is not available", std::nullopt}));
    // Without a window only toggling is an error; a minimum size is still answered with an empty
    // success.
    EXPECT_EQ(orphan.handle("setMinimumSize", size(900, 700)).variant(),
              ChannelReply::Variant(ChannelValue()));
}

TEST_F(WindowChannelHandlerTest, FullscreenTogglesAndLeavingRestoresTheNormalWindow) {
    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(true));
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_TRUE(handler->isFullscreen());

    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(false));
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_FALSE(window->isMaximized());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->geometry() == QRect(100, 50, 1280, 720); }))
        << "back at " << window->geometry().x() << "," << window->geometry().y();
}

TEST_F(WindowChannelHandlerTest, LeavingFullscreenReturnsAMaximisedWindowToMaximised) {
    // Leaving fullscreen must bring back the state the window had before. A handler that always
    // went back to the normal state would pass the previous test and fail this one.
    window->showMaximized();

    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(true));
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(false));

    EXPECT_TRUE(window->isMaximized());
    EXPECT_FALSE(window->isFullScreen());
}

TEST_F(WindowChannelHandlerTest, FollowsAndReportsTheFullscreenTheDesktopSwitches) {
    WindowEvents events(messenger);
    std::vector<bool> reported;
    const Subscription reports =
        events.fullscreenChanges().listen([&](bool fullscreen) { reported.push_back(fullscreen); });
    // A minimum other than the default shows that the size restored later is the requested one.
    setMinimum(700, 500);

    desktopSets(*window, Qt::WindowFullScreen);
    EXPECT_TRUE(handler->isFullscreen());
    // The widget's minimum drops to 1 by 1 in fullscreen even when the desktop made the switch,
    // and 700 by 500 returns on leaving by either route.
    EXPECT_EQ(window->minimumSize(), QSize(1, 1)) << "the minimum is kept while fullscreen";
    // The next press of the application's button leaves fullscreen.
    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(false));
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->minimumSize(), QSize(700, 500));

    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(true));
    // The desktop now ends a fullscreen that the channel began. If the handler missed this, the
    // next toggle would answer false instead of true.
    desktopSets(*window, Qt::WindowNoState);
    EXPECT_FALSE(handler->isFullscreen());
    EXPECT_EQ(window->minimumSize(), QSize(700, 500));
    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(true));

    loop.runUntilIdle();
    // One report for each switch, whoever made it: desktop on, channel off, channel on, desktop
    // off, channel on.
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(WindowChannelHandlerTest, TheApplicationLearnsEachStateFromTheReply) {
    FullscreenService service(messenger);
    for (const bool expected : {true, false, true}) {
        Task<bool> toggled = service.toggle();
        loop.runUntilIdle();
        ASSERT_TRUE(toggled.isDone());
        EXPECT_EQ(toggled.result(), expected);
        EXPECT_EQ(window->isFullScreen(), expected);
    }
}

// Numbers are rounded to the nearest pixel, halves away from zero, and then kept between 1 and
// QWIDGETSIZE_MAX: 600.49 gives 600, 600.5 gives 601, and -20 gives 1. An entry that is present
// but not a number, NaN included, counts as 1.
TEST_F(WindowChannelHandlerTest, MinimumSizeEntriesBecomeWholeLogicalPixels) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        ChannelValue value;
        int pixels;
    };
    const Case cases[] = {
        {"int32", std::int32_t{640}, 640},
        {"int64", std::int64_t{650}, 650},
        {"double", 600.6, 601},
        {"half rounds away from zero", 600.5, 601},
        {"just below a half", 600.49, 600},
        {"zero", std::int32_t{0}, 1},
        {"negative", std::int32_t{-20}, 1},
        {"negative half", -0.5, 1},
        {"string", "800", 1},
        {"bool", true, 1},
        {"null", ChannelValue(), 1},
        {"map", Map{{"value", 800}}, 1},
        {"not a number", nan, 1},
        {"minus infinity", -infinity, 1},
        {"beyond any widget", std::int64_t{1} << 40, QWIDGETSIZE_MAX},
        {"infinity", infinity, QWIDGETSIZE_MAX},
    };
    // Each value is tried once as the width and once as the height, next to a valid 500, so a bad
    // entry must not spoil the other one. The handler's figure is checked because the widget's
    // minimum is also limited by the screen.
    for (const Case& c : cases) {
        setMinimum(c.value, 500);
        EXPECT_EQ(handler->minimumSize(), QSize(c.pixels, 500)) << "width " << c.what;
        setMinimum(500, c.value);
        EXPECT_EQ(handler->minimumSize(), QSize(500, c.pixels)) << "height " << c.what;
    }
}

// Unlike an entry of the wrong type, which becomes 1, a missing entry or an argument that is not a
// map makes the whole call void. Keys are case-sensitive, so Width and Height count as missing.
TEST_F(WindowChannelHandlerTest, AMalformedMinimumSizeIsAnEmptySuccessThatChangesNothing) {
    setMinimum(700, 600);
    const ChannelValue malformed[] = {
        ChannelValue(),
        ChannelValue(900),
        ChannelValue("900x700"),
        ChannelValue(Map{{"width", 1000}}),
        ChannelValue(Map{{"height", 800}}),
        ChannelValue(Map{{"Width", 1000}, {"Height", 800}}),
    };
    for (const ChannelValue& argument : malformed) {
        EXPECT_TRUE(call("setMinimumSize", argument).isNull());
        EXPECT_EQ(handler->minimumSize(), QSize(700, 600));
        EXPECT_EQ(window->minimumSize(), QSize(700, 600));
    }
}

TEST_F(WindowChannelHandlerTest, ASmallerWindowGrowsToTheMinimumKeepingItsPosition) {
    // The default minimum of 480 by 408 already turns this into 600 by 408. The next call then
    // raises both sides, to 700 by 500.
    window->resize(600, 400);
    setMinimum(700, 500);

    EXPECT_EQ(window->minimumSize(), QSize(700, 500));
    EXPECT_EQ(window->size(), QSize(700, 500));
    EXPECT_EQ(window->geometry().topLeft(), QPoint(100, 50));

    // A minimum below the window's size leaves the window as it is.
    setMinimum(650, 450);
    EXPECT_EQ(window->size(), QSize(700, 500));
    // The lower minimum is in force although it did not move the window: 300 by 300 is held at 650
    // by 450.
    window->resize(300, 300);
    EXPECT_EQ(window->size(), QSize(650, 450));
}

// Eight sensors' cards need a window wider than a 1024 × 768 projector; the application scrolls
// them instead.
TEST_F(WindowChannelHandlerTest, TheMinimumNeverExceedsTheScreensAreaForWindows) {
    // A widget's minimum excludes the window frame, so the frame is taken off the screen's
    // available area. With 1024 by 728 available and a frame of 2 by 30, the largest minimum would
    // be 1022 by 698.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize largest = window->screen()->availableGeometry().size() - frame;
    struct Case {
        const char* what;
        QSize asked;
        QSize applied;
    };
    const Case cases[] = {
        {"wider", {largest.width() + 202, 500}, {largest.width(), 500}},
        {"taller", {500, largest.height() + 1}, {500, largest.height()}},
        {"both", largest * 2, largest},
        {"the whole area", largest, largest},
    };
    for (const Case& c : cases) {
        setMinimum(c.asked.width(), c.asked.height());
        // The handler keeps the size as asked, and only the widget gets the limited one. Each side
        // is limited on its own, so a request that is too wide keeps its height of 500.
        EXPECT_EQ(handler->minimumSize(), c.asked) << c.what;
        EXPECT_EQ(window->minimumSize(), c.applied) << c.what;
    }

    // Also after leaving fullscreen.
    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(true));
    // In fullscreen this is only remembered; the limit to the screen has to be applied when the
    // window leaves fullscreen.
    setMinimum(largest.width() + 50, 500);
    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(false));
    EXPECT_EQ(window->minimumSize(), QSize(largest.width(), 500));
}

TEST_F(WindowChannelHandlerTest, AMinimumSetWhileFullscreenAppliesOnLeaving) {
    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(true));
    const QRect fullscreen = window->geometry();

    // The width of 760 is below the normal 1280 and the height of 780 is above the normal 720, so
    // on leaving only the height should grow, giving 1280 by 780.
    setMinimum(760, 780);
    EXPECT_EQ(handler->minimumSize(), QSize(760, 780));
    // A minimum that arrives in fullscreen must not disturb the window until it leaves.
    EXPECT_EQ(window->geometry(), fullscreen);

    EXPECT_EQ(call("toggleFullscreen"), ChannelValue(false));
    EXPECT_EQ(window->minimumSize(), QSize(760, 780));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->size() == QSize(1280, 780); }));
    window->resize(700, 600);
    EXPECT_EQ(window->size(), QSize(760, 780));
}

TEST_F(WindowChannelHandlerTest, PassesNoticesWithTextOn) {
    std::vector<QString> shown;
    // Assigning without this reset would build the new handler first and destroy the old one
    // afterwards, and destroying a handler releases the channel.
    handler.reset();
    handler = std::make_unique<WindowChannelHandler>(
        window.get(), messenger, [&shown](const QString& text) { shown.push_back(text); });

    for (const ChannelValue& notice :
         {ChannelValue("定时记录完成"), ChannelValue(""), ChannelValue(5), ChannelValue()}) {
        EXPECT_TRUE(call("showNotice", notice).isNull());
    }

    // Only the non-empty string reaches the callback. The empty string, the number and null are
    // answered with the same empty success but show nothing.
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("定时记录完成")}));
}

TEST_F(WindowChannelHandlerTest, TheChannelIsReleasedWithTheHandler) {
    handler.reset();

    MethodChannel channel(messenger, std::string(windowChannelName));
    Task<ChannelValue> reply = channel.invokeMethod("toggleFullscreen");
    loop.runUntilIdle();

    try {
        reply.result();
        ADD_FAILURE() << "a released channel answered";
    } catch (const ChannelException& error) {
        // A released channel reports noHandler, while a live handler that does not know the method
        // reports notImplemented.
        EXPECT_EQ(error.kind(), ChannelException::Kind::noHandler);
    }
    EXPECT_FALSE(window->isFullScreen());
}

}  // namespace
}  // namespace quorvel
