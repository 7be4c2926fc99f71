/*
 * Checks two event loops with the same posting and timer calls, one moved by hand on virtual time
 * and one on the real clock. The tests start timers and post work, let the loop run, and compare
 * the order in which entries reached a log. A Timer handle owns its timer, so it is kept in a
 * variable for as long as the timer should be able to fire.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "base/real_time_event_loop.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class ManualEventLoopTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    std::vector<std::string> log;

    // Returns a callback that logs `entry` when it runs; it captures the fixture, so it is meant
    // for loops that run within the test.
    auto record(std::string entry) {
        return [this, entry = std::move(entry)] { log.push_back(entry); };
    }
};

TEST_F(ManualEventLoopTest, PostedWorkRunsLaterInOrderIncludingWorkPostedMeanwhile) {
    loop.post(record("a"));
    loop.post([this] {
        log.emplace_back("b");
        // Posted while "b" runs, so it queues behind "c", which is already waiting.
        loop.post(record("d"));
    });
    loop.post(record("c"));
    EXPECT_TRUE(log.empty());

    loop.runUntilIdle();

    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(ManualEventLoopTest, RunUntilIdleLeavesTimeStillAndFiresOnlyTimersDueNow) {
    // A zero delay is due at the current time, so it fires without the clock moving; the 1 ms
    // timer would need advance().
    Timer now = loop.startTimer(0ms, record("zero delay"));
    Timer later = loop.startTimer(1ms, record("later"));

    loop.runUntilIdle();

    EXPECT_EQ(log, std::vector<std::string>{"zero delay"});
    EXPECT_EQ(loop.elapsed(), 0ms);
    EXPECT_TRUE(later.isActive());
    EXPECT_FALSE(now.isActive());
}

TEST_F(ManualEventLoopTest, AdvanceFiresTimersInTimeOrderThenStartOrder) {
    Timer third = loop.startTimer(30ms, record("30"));
    Timer first = loop.startTimer(10ms, record("10a"));
    Timer second = loop.startTimer(10ms, record("10b"));

    loop.advance(29ms);
    EXPECT_EQ(log, (std::vector<std::string>{"10a", "10b"}));

    // Brings the total to exactly 30 ms, which shows that a timer due at the very end of an
    // advance still fires.
    loop.advance(1ms);
    EXPECT_EQ(log, (std::vector<std::string>{"10a", "10b", "30"}));
}

TEST_F(ManualEventLoopTest, WorkPostedByATimerRunsBeforeTheNextTimerAndSeesItsTime) {
    std::vector<std::chrono::nanoseconds> seenAt;
    Timer first = loop.startTimer(5ms, [&] {
        loop.post([&] {
            log.emplace_back("posted");
            seenAt.push_back(loop.elapsed());
        });
    });
    Timer second = loop.startTimer(7ms, record("second"));

    loop.advance(1s);

    EXPECT_EQ(log, (std::vector<std::string>{"posted", "second"}));
    // The clock stops at each due time on its way, so the posted work reads 5 ms although the
    // advance is a whole second.
    EXPECT_EQ(seenAt, std::vector<std::chrono::nanoseconds>{5ms});
    EXPECT_EQ(loop.elapsed(), 1s);
}

TEST_F(ManualEventLoopTest, TimerStartedByATimerFiresWithinTheSameAdvanceWhenDue) {
    Timer next;
    // The second delay counts from the first firing at 100 ms, so "chained" is due at 200 ms.
    // `next` lives outside the callback because a local handle would cancel the timer on leaving
    // it.
    Timer first = loop.startTimer(100ms, [&] { next = loop.startTimer(100ms, record("chained")); });

    loop.advance(199ms);
    EXPECT_TRUE(log.empty());
    loop.advance(1ms);
    EXPECT_EQ(log, std::vector<std::string>{"chained"});
}

TEST_F(ManualEventLoopTest, CancelledDestroyedOrReplacedTimersNeverFire) {
    Timer cancelled = loop.startTimer(1ms, record("cancelled"));
    cancelled.cancel();
    { Timer destroyed = loop.startTimer(1ms, record("destroyed")); }
    Timer rearmed = loop.startTimer(1ms, record("replaced"));
    // Assigning over a handle cancels the timer it held, so of the four timers started one is
    // left.
    rearmed = loop.startTimer(2ms, record("rearmed"));
    EXPECT_EQ(loop.activeTimerCount(), 1U);

    loop.advance(10ms);

    EXPECT_EQ(log, std::vector<std::string>{"rearmed"});
    EXPECT_FALSE(cancelled.isActive());
    EXPECT_FALSE(rearmed.isActive());
    EXPECT_EQ(loop.activeTimerCount(), 0U);
}

TEST_F(ManualEventLoopTest, ATimerMayCancelItselfOrAnotherWhileFiring) {
    Timer self;
    Timer other = loop.startTimer(5ms, record("other"));
    self = loop.startTimer(5ms, [&] {
        // The callback goes on after cancelling its own timer, so cancel() must leave the running
        // callback and its captures intact. Cancelling `other`, which has already fired, has no
        // effect.
        self.cancel();
        other.cancel();
        log.emplace_back("self");
    });
    // `self` was started after `other`, so `other` fires first at the same time.
    loop.advance(5ms);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "self"}));
}

TEST_F(ManualEventLoopTest, NowFollowsVirtualTimeFromTheGivenStart) {
    const auto start = EventLoop::Clock::time_point{std::chrono::hours{1000}};
    ManualEventLoop startedLoop(start);
    startedLoop.advance(1500ms);
    EXPECT_EQ(startedLoop.now(), start + 1500ms);
    EXPECT_EQ(loop.now(), ManualEventLoop::defaultStart);
}

TEST(RealTimeEventLoop, RunsPostedWorkAndTimersInOrderAndReturnsWhenIdle) {
    RealTimeEventLoop loop;
    std::vector<std::string> log;
    const auto before = std::chrono::steady_clock::now();
    // Started before the shorter timer, so the expected order can come only from the due times.
    Timer late = loop.startTimer(20ms, [&] { log.emplace_back("20ms"); });
    Timer early = loop.startTimer(5ms, [&] { log.emplace_back("5ms"); });
    loop.post([&] { log.emplace_back("posted"); });

    loop.run();

    EXPECT_EQ(log, (std::vector<std::string>{"posted", "5ms", "20ms"}));
    EXPECT_GE(std::chrono::steady_clock::now() - before, 20ms);
}

TEST(RealTimeEventLoop, QuitEndsRunAndRunForStopsAtItsDeadline) {
    RealTimeEventLoop loop;
    int fired = 0;
    Timer quitter = loop.startTimer(1ms, [&] {
        ++fired;
        loop.quit();
    });
    // Keeps the loop from becoming idle, so run() returns through quit() alone.
    Timer never = loop.startTimer(std::chrono::hours{1}, [&] { ++fired; });

    loop.run();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(never.isActive());

    loop.runFor(2ms);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace quorvel
