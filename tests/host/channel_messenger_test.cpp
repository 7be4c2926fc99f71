/*
 * Tests calls that travel over a named channel through a messenger and an event loop. Invoking a
 * method does not run the handler; that happens while the loop runs, so each test chooses when and
 * can look at the state in between. Failures reach the caller as exceptions when the task's result
 * is read. The last tests destroy the messenger under a waiting caller and check the value type
 * that carries arguments and answers.
 */
#include "host/channel_messenger.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "host/channel_exception.h"
#include "host/method_channel.h"
#include "host/window_channel.h"

namespace quorvel {
namespace {

// Both channels share one messenger and one name, so calls made through `application` reach the
// handler set through `host`. The loop is declared first because the messenger is built on it, and
// the channels on the messenger; destruction runs in reverse.
class ChannelMessengerTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    MethodChannel host{messenger, std::string(windowChannelName)};
    MethodChannel application{messenger, std::string(windowChannelName)};

    // Runs the call to its end and returns its failure, or rethrows nothing on success.
    ChannelException failureOf(Task<ChannelValue> call) {
        loop.runUntilIdle();
        EXPECT_TRUE(call.isDone());
        try {
            call.result();
        } catch (const ChannelException& failure) {
            return failure;
        }
        // ADD_FAILURE records the failure without returning, which a function with a return value
        // needs, so a dummy exception follows.
        ADD_FAILURE() << "the call succeeded";
        return {ChannelException::Kind::error, {}, ""};
    }
};

TEST_F(ChannelMessengerTest, TheChannelHasTheVendorsName) {
    // Spelled out instead of using windowChannelName, so a change to the constant is noticed.
    EXPECT_EQ(application.name(), "com.pelzar.quorvel/window");
}

TEST_F(ChannelMessengerTest, TheHandlerGetsMethodAndArgumentAndItsValueComesBackLater) {
    std::vector<std::string> log;
    host.setMethodCallHandler([&](const std::string& method, const ChannelValue& argument) {
        const auto* map = argument.getIf<ChannelValue::Map>();
        // Relies on the literal 640 being stored as a 32-bit integer; getIf for another type would
        // give null.
        log.push_back(method + " width=" + std::to_string(*map->at("width").getIf<std::int32_t>()));
        return ChannelReply::success(true);
    });

    Task<ChannelValue> call =
        application.invokeMethod("setMinimumSize", ChannelValue::Map{{"width", 640}});
    // The handler must not run inside invokeMethod itself.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(call.isDone());
    loop.runUntilIdle();

    ASSERT_TRUE(call.isDone());
    EXPECT_EQ(call.result(), ChannelValue(true));
    EXPECT_EQ(log, std::vector<std::string>{"setMinimumSize width=640"});
}

TEST_F(ChannelMessengerTest, ACallWithoutAHandlerFailsOnTheCallersSide) {
    EXPECT_EQ(failureOf(application.invokeMethod("toggleFullscreen")).kind(),
              ChannelException::Kind::noHandler);

    host.setMethodCallHandler(
        [](const std::string&, const ChannelValue&) { return ChannelReply::success(); });
    // An empty handler removes the registration, so calls fail as they did before one was set.
    host.setMethodCallHandler({});

    EXPECT_EQ(failureOf(application.invokeMethod("toggleFullscreen")).kind(),
              ChannelException::Kind::noHandler);
}

TEST_F(ChannelMessengerTest, ErrorAndNotImplementedRepliesFailTheCall) {
    host.setMethodCallHandler([](const std::string& method, const ChannelValue&) {
        if (method == "toggleFullscreen") {
            return ChannelReply::error("no_window", "Window is not available",
                                       ChannelValue("details"));
        }
        return ChannelReply::notImplemented();
    });

    const ChannelException error = failureOf(application.invokeMethod("toggleFullscreen"));
    EXPECT_EQ(error.kind(), ChannelException::Kind::error);
    EXPECT_EQ(error.code(), "no_window");
    EXPECT_STREQ(error.what(), "Window is not available");
    EXPECT_EQ(error.details(), ChannelValue("details"));

    EXPECT_EQ(failureOf(application.invokeMethod("maximize")).kind(),
              ChannelException::Kind::notImplemented);
}

TEST_F(ChannelMessengerTest, AHandlerThatThrowsFailsTheCallInsteadOfLeavingItPending) {
    host.setMethodCallHandler([](const std::string&, const ChannelValue&) -> ChannelReply {
        throw std::runtime_error("handler broke");
    });

    Task<ChannelValue> call = application.invokeMethod("toggleFullscreen");
    loop.runUntilIdle();

    ASSERT_TRUE(call.isDone());
    // The handler's own exception type arrives here, which failureOf would not catch, so the task
    // is checked directly.
    EXPECT_THROW(call.result(), std::runtime_error);
}

TEST_F(ChannelMessengerTest, ChannelsWithOtherNamesAreSeparate) {
    MethodChannel other{messenger, "com.pelzar.quorvel/other"};
    host.setMethodCallHandler(
        [](const std::string&, const ChannelValue&) { return ChannelReply::success(1); });

    EXPECT_EQ(failureOf(other.invokeMethod("toggleFullscreen")).kind(),
              ChannelException::Kind::noHandler);
}

// Holds `outcome` in its frame until the frame is freed, and writes there how the call ended.
Task<> callAndRecord(const MethodChannel& channel, std::shared_ptr<std::string> outcome) {
    try {
        // `channel` is a reference and must outlive this step, while `outcome` is a copy owned by
        // the coroutine frame.
        Task<ChannelValue> call = channel.invokeMethod("toggleFullscreen");
        co_await call;
        *outcome = "answered";
    } catch (const ChannelException& failure) {
        *outcome = failure.kind() == ChannelException::Kind::cancelled ? "cancelled" : "failed";
    }
}

TEST(ChannelMessengerLifetime, ACallerStillWaitingWhenTheMessengerGoesAwayEndsThere) {
    struct Case {
        const char* name;
        bool delivered;
        const char* outcome;
    };
    for (const Case& expected : {Case{"not delivered yet", false, "cancelled"},
                                 Case{"answered, caller not resumed yet", true, "answered"}}) {
        SCOPED_TRACE(expected.name);
        ManualEventLoop loop;
        auto messenger = std::make_unique<ChannelMessenger>(loop);
        MethodChannel host{*messenger, std::string(windowChannelName)};
        MethodChannel application{*messenger, std::string(windowChannelName)};
        int handled = 0;
        host.setMethodCallHandler([&handled](const std::string&, const ChannelValue&) {
            ++handled;
            return ChannelReply::success(true);
        });
        // Doubles as a probe: the coroutine frame owns a second reference, so a count of 1 later
        // proves that the frame is gone.
        const auto outcome = std::make_shared<std::string>("waiting");
        startWithoutWaiting(callAndRecord(application, outcome));

        // The lambda is queued after the call's delivery, and the caller's resumption comes behind
        // the lambda. The messenger therefore goes away with an answer ready but not yet received,
        // and the caller must still get it.
        if (expected.delivered) {
            // Runs after the delivery and before the step that would resume the caller.
            loop.post([&messenger, &outcome] {
                EXPECT_EQ(*outcome, "waiting");
                messenger.reset();
            });
            loop.runUntilIdle();
        } else {
            // The loop has not run, so no handler has seen the call and it is cancelled.
            messenger.reset();
        }

        EXPECT_EQ(*outcome, expected.outcome);
        EXPECT_EQ(outcome.use_count(), 1) << "the caller's frame was not freed";
        // What the loop still holds for the call finds it ended.
        loop.runUntilIdle();
        // In the cancelled case the loop has now run, and the handler must still not have been
        // called.
        EXPECT_EQ(handled, expected.delivered ? 1 : 0);
    }
}

TEST(ChannelValue, HoldsEachTypeAndComparesByValue) {
    // Plain literals choose their own type: 1 is held as a 32-bit integer, and a quoted text must
    // become a string although a pointer would also convert to bool.
    const ChannelValue map(ChannelValue::Map{
        {"null", {}},
        {"bool", true},
        {"int32", std::int32_t{-7}},
        {"int64", std::int64_t{1} << 40},
        {"double", 0.5},
        {"string", "文字"},
        {"map", ChannelValue::Map{{"inner", 1}}},
    });
    const auto* entries = map.getIf<ChannelValue::Map>();
    ASSERT_NE(entries, nullptr);
    EXPECT_TRUE(entries->at("null").isNull());
    EXPECT_EQ(*entries->at("bool").getIf<bool>(), true);
    EXPECT_EQ(*entries->at("int32").getIf<std::int32_t>(), -7);
    // Reading does not widen: a 32-bit value is not available as 64-bit, and in the same way the
    // two forms of 1 below are unequal.
    EXPECT_EQ(entries->at("int32").getIf<std::int64_t>(), nullptr);
    EXPECT_EQ(*entries->at("int64").getIf<std::int64_t>(), std::int64_t{1} << 40);
    EXPECT_EQ(*entries->at("double").getIf<double>(), 0.5);
    EXPECT_EQ(*entries->at("string").getIf<std::string>(), "文字");
    EXPECT_EQ(entries->at("map"), ChannelValue(ChannelValue::Map{{"inner", 1}}));
    EXPECT_NE(entries->at("map"), ChannelValue(ChannelValue::Map{{"inner", 2}}));
    EXPECT_NE(ChannelValue(1), ChannelValue(std::int64_t{1}));
}

}  // namespace
}  // namespace quorvel
