/*
 * Checks that showing a notice completes without an error whether the host is absent, accepts it
 * or does not implement it, and that each text sent while a handler is set reaches it as the
 * argument of one call.
 */
#include "host/notice_service.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/manual_event_loop.h"
#include "host/window_channel.h"

namespace quorvel {
namespace {

TEST(NoticeServiceTest, SendsEachTextAndNeverFails) {
    ManualEventLoop loop;
    ChannelMessenger messenger(loop);
    NoticeService notices(messenger);
    auto show = [&](const std::string& text) {
        Task<> shown = notices.show(text);
        loop.runUntilIdle();
        // ASSERT_TRUE leaves only this lambda, so the test goes on with the next text.
        ASSERT_TRUE(shown.isDone());
        EXPECT_NO_THROW(shown.result());
    };

    // Nothing hosts the application.
    show("没有人收到");

    MethodChannel program(messenger, std::string(windowChannelName));
    std::vector<std::pair<std::string, ChannelValue>> calls;
    bool refuse = false;
    program.setMethodCallHandler([&](const std::string& method, const ChannelValue& argument) {
        calls.emplace_back(method, argument);
        return refuse ? ChannelReply::notImplemented() : ChannelReply::success();
    });
    show("定时记录完成");
    // The handler captured this flag by reference, so the change applies to the next call.
    refuse = true;
    show("An older program");

    EXPECT_EQ(calls, (std::vector<std::pair<std::string, ChannelValue>>{
                         {"showNotice", "定时记录完成"}, {"showNotice", "An older program"}}));
}

}  // namespace
}  // namespace quorvel
