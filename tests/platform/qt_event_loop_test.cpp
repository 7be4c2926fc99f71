/*
 * Checks that QtEventLoop runs posted work and timers on Qt's own event loop, in order and not
 * before control returns to it. Tests queue their work first and then block in runUntilQuit, where
 * the callbacks add to a shared log until one of them quits. The log then shows what ran and in
 * which order. The last test has no fixture, as it must destroy the loop while work is still
 * waiting.
 */
#include "platform/qt_event_loop.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// Runs the Qt event loop until quit() or, should something hang, a generous safety limit.
class QtEventLoopTest : public ::testing::Test {
protected:
    void runUntilQuit() {
        // With running as its context, the timer is dropped when that object is destroyed. A test
        // that ends sooner thus leaves no callback behind that would touch a destroyed fixture.
        QTimer::singleShot(5000, &running, [this] {
            timedOut = true;
            running.quit();
        });
        running.exec();
        ASSERT_FALSE(timedOut) << "the loop never quit";
    }

    auto record(std::string entry) {
        // The callback owns its text, so it may run long after record() has returned.
        return [this, entry = std::move(entry)] { log.push_back(entry); };
    }

    QtEventLoop loop;
    QEventLoop running;
    bool timedOut = false;
    std::vector<std::string> log;
};

TEST_F(QtEventLoopTest, PostedWorkRunsLaterInOrderIncludingWorkPostedMeanwhile) {
    loop.post(record("a"));
    loop.post([this] {
        log.emplace_back("b");
        // By the time b runs, c is already queued, so d lands behind it and the log reads a, b, c,
        // d.
        loop.post([this] {
            log.emplace_back("d");
            running.quit();
        });
    });
    loop.post(record("c"));
    EXPECT_TRUE(log.empty());

    runUntilQuit();

    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(QtEventLoopTest, TimersFireOnceUnlessCancelledOrDropped) {
    Timer cancelled = loop.startTimer(1ms, record("cancelled"));
    std::optional<Timer> dropped = loop.startTimer(1ms, record("dropped"));
    Timer fired = loop.startTimer(2ms, record("fired"));
    // Quitting at 40 ms leaves the 1 ms timers ample time to show up in the log if cancelling or
    // dropping them had not worked.
    Timer last = loop.startTimer(40ms, [this] { running.quit(); });
    EXPECT_TRUE(cancelled.isActive());

    cancelled.cancel();
    dropped.reset();
    runUntilQuit();

    EXPECT_EQ(log, std::vector<std::string>{"fired"});
    EXPECT_FALSE(cancelled.isActive());
    EXPECT_FALSE(fired.isActive());
}

TEST_F(QtEventLoopTest, ATimerMayCancelOrDropItselfAndStartAnotherFromItsWork) {
    std::optional<Timer> first;
    Timer second;
    first = loop.startTimer(1ms, [&] {
        log.emplace_back("first");
        // The timer is cancelled and then destroyed while its own callback is still running, and
        // the callback goes on to use its captures afterwards. They refer to locals of the test,
        // which stay alive because the test is waiting in runUntilQuit.
        first->cancel();
        first.reset();
        second = loop.startTimer(0ms, [&] {
            log.emplace_back("second");
            // Assigning to second replaces the very timer whose work is running.
            second = loop.startTimer(1ms, [this] { running.quit(); });
        });
    });

    runUntilQuit();

    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(QtEventLoopTest, NowIsTheWallClock) {
    const auto before = std::chrono::system_clock::now();
    const auto now = loop.now();
    // Equal times are allowed, since two readings can fall within one tick of the clock.
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::chrono::system_clock::now());
}

TEST(QtEventLoop, WorkLeftWhenTheLoopIsDestroyedNeverRuns) {
    bool ran = false;
    // Declared outside the inner scope so that the handle outlives the loop that made it.
    Timer outliving;
    {
        QtEventLoop loop;
        loop.post([&] { ran = true; });
        outliving = loop.startTimer(0ms, [&] { ran = true; });
    }
    QEventLoop running;
    // Qt's events are handled for another 20 ms, long enough for the post and the 0 ms timer to
    // run if either had survived.
    QTimer::singleShot(20, &running, &QEventLoop::quit);
    running.exec();

    EXPECT_FALSE(ran);
    // Cancelling must still work when the loop behind the timer is gone.
    outliving.cancel();
}

}  // namespace
}  // namespace quorvel
