/*
 * Checks how a minimum size given in fractions is sent to the host: rounded to whole pixels, once
 * for a repeated size, and without reporting a failure to the caller. A handler stands for the
 * host and records each call as text, and each request runs to its end before the next, so the
 * recorded list shows what was sent and in which order.
 */
#include "host/window_size_service.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "host/method_channel.h"
#include "host/window_channel.h"

namespace quorvel {
namespace {

class WindowSizeServiceTest : public ::testing::Test {
protected:
    WindowSizeServiceTest() {
        // Runs after all members are initialised, so `host` is ready although it is declared
        // below.
        host.setMethodCallHandler([this](const std::string& method, const ChannelValue& argument) {
            calls.push_back(method + describe(argument));
            return answerWithError ? ChannelReply::error("refused", "refused")
                                   : ChannelReply::success();
        });
    }

    static std::string describe(const ChannelValue& argument) {
        std::string text;
        for (const auto& [key, value] : *argument.getIf<ChannelValue::Map>()) {
            // A number stored as another type shows as ?, so the expected texts also check for
            // 32-bit integers.
            const auto* number = value.getIf<std::int32_t>();
            text += " " + key + "=" + (number ? std::to_string(*number) : "?");
        }
        return text;
    }

    void report(double width, double height) {
        Task<> sent = service.setMinimumSize({width, height});
        loop.runUntilIdle();
        ASSERT_TRUE(sent.isDone());
        EXPECT_NO_THROW(sent.result());
    }

    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    MethodChannel host{messenger, std::string(windowChannelName)};
    WindowSizeService service{messenger};
    std::vector<std::string> calls;
    bool answerWithError = false;
};

TEST_F(WindowSizeServiceTest, SendsWholePixelsOnceForTheSameSize) {
    report(480.5, 408.4);
    report(480.5, 408.4);

    // 480.5 rounds up to 481 and 408.4 down to 408; the second, equal size sends nothing.
    EXPECT_EQ(calls, std::vector<std::string>{"setMinimumSize height=408 width=481"});
}

TEST_F(WindowSizeServiceTest, RoundsHalvesAwayFromZero) {
    report(600.6, 2.5);
    report(-0.5, 0.49);

    // 2.5 gives 3, where rounding to even would give 2, and -0.5 gives -1; negative sizes are sent
    // as they are.
    EXPECT_EQ(calls, (std::vector<std::string>{"setMinimumSize height=3 width=601",
                                               "setMinimumSize height=0 width=-1"}));
}

TEST_F(WindowSizeServiceTest, ASizeThatIsNoWholePixelCountIsDroppedSilently) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    report(nan, 400);
    report(800, infinity);
    // Finite, but above the largest 32-bit integer, 2147483647.
    report(1e12, 400);

    EXPECT_TRUE(calls.empty());
}

TEST_F(WindowSizeServiceTest, AFailedCallIsSwallowedAndNotRetriedForTheSameSize) {
    answerWithError = true;
    report(800, 600);
    report(800, 600);
    answerWithError = false;
    // The refused size was still remembered, so its repeat sent nothing; a different size goes out
    // again.
    report(900, 600);

    EXPECT_EQ(calls, (std::vector<std::string>{"setMinimumSize height=600 width=800",
                                               "setMinimumSize height=600 width=900"}));
}

TEST_F(WindowSizeServiceTest, WithoutAHostTheCallFailsQuietly) {
    host.setMethodCallHandler({});
    report(800, 600);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace quorvel
