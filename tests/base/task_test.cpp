/*
 * Checks how coroutines built on Task and Completer start, suspend, resume and fail. A task runs
 * at once up to its first suspension; the completer supplies the outcome later, and its waiters
 * resume when the manual loop runs, or on the spot when the completer is abandoned. The tests log
 * the steps of a coroutine and compare the log before and after the loop runs. A value or
 * exception stays in the task until result() hands it out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/completer.h"
#include "base/delay.h"
#include "base/manual_event_loop.h"
#include "base/task.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class TaskTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    std::vector<std::string> log;

    // Both parameters are taken by value because they then live in the coroutine frame; a
    // reference to a temporary name would dangle after the first suspension. The copied completer
    // shares its state with the caller's.
    Task<int> waitFor(Completer<int> completer, std::string name) {
        log.push_back(name + " waits");
        const int value = co_await completer.task();
        log.push_back(name + " got " + std::to_string(value));
        co_return value;
    }
};

TEST_F(TaskTest, ACoroutineRunsAtOnceUntilItFirstSuspends) {
    Completer<int> completer(loop);
    auto task = waitFor(completer, "inner");

    EXPECT_EQ(log, std::vector<std::string>{"inner waits"});
    EXPECT_FALSE(task.isDone());
    EXPECT_THROW(task.result(), std::logic_error);

    // Lets the suspended coroutine reach its end before the test's objects go away.
    completer.complete(0);
    loop.runUntilIdle();
}

TEST_F(TaskTest, CompletingResumesTheAwaiterInALaterStepNeverInsideComplete) {
    Completer<int> completer(loop);
    auto task = waitFor(completer, "inner");

    completer.complete(7);
    EXPECT_EQ(log.size(), 1U) << "resumed inside complete()";

    loop.runUntilIdle();
    EXPECT_EQ(log.back(), "inner got 7");
    EXPECT_EQ(task.result(), 7);
}

TEST_F(TaskTest, AwaitingAnAlreadyCompletedCompleterStillResumesLater) {
    Completer<int> completer(loop);
    completer.complete(3);

    auto task = waitFor(completer, "late");
    // co_await gives up control even with the outcome at hand, so "late got 3" is not logged yet.
    // Code after the wait thus runs in a later step in both cases.
    EXPECT_EQ(log, std::vector<std::string>{"late waits"});

    loop.runUntilIdle();
    EXPECT_EQ(task.result(), 3);
}

TEST_F(TaskTest, WhenACoroutineReturnsItsAwaiterResumesInTheSameStep) {
    Completer<int> completer(loop);
    // A capturing lambda coroutine must outlive its suspension, so it is named, not a temporary.
    auto awaitInner = [&]() -> Task<void> {
        // When waitFor() returns it hands over directly instead of posting, so both "got" lines
        // come from one loop step, ahead of work posted after complete().
        const int value = co_await waitFor(completer, "inner");
        log.push_back("outer got " + std::to_string(value));
    };
    auto outer = awaitInner();

    completer.complete(1);
    loop.post([&] { log.emplace_back("work posted after completing"); });
    loop.runUntilIdle();

    EXPECT_EQ(log, (std::vector<std::string>{"inner waits", "inner got 1", "outer got 1",
                                             "work posted after completing"}));
    EXPECT_TRUE(outer.isDone());
}

TEST_F(TaskTest, FailuresTravelThroughCoAwaitAsExceptions) {
    Completer<int> completer(loop);
    auto catchFailure = [&]() -> Task<std::string> {
        try {
            co_await waitFor(completer, "inner");
        } catch (const std::runtime_error& error) {
            co_return std::string("caught: ") + error.what();
        }
        co_return "not reached";
    };
    auto outer = catchFailure();

    completer.fail(std::runtime_error("sensor gone"));
    loop.runUntilIdle();

    EXPECT_EQ(outer.result(), "caught: sensor gone");
    EXPECT_EQ(log, std::vector<std::string>{"inner waits"});
}

TEST_F(TaskTest, AFailureBeforeTheFirstSuspensionIsKeptForTheAwaiter) {
    auto failing = []() -> Task<int> {
        throw std::invalid_argument("bad request");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the call itself instead of being kept in the task.
        co_return 0;
    };
    auto task = failing();
    ASSERT_TRUE(task.isDone());
    EXPECT_THROW(task.result(), std::invalid_argument);
}

TEST_F(TaskTest, ADroppedTaskRunsToItsEndAndItsFailureIsDropped) {
    Completer<int> completer(loop);
    bool finished = false;
    auto failLater = [&]() -> Task<void> {
        co_await completer.task();
        finished = true;
        throw std::runtime_error("nobody listens");
    };

    // Gives up the handle while the coroutine is suspended. The lambda and the locals it captures
    // by reference have to stay in scope until the loop has run it to its end.
    startWithoutWaiting(failLater());
    completer.complete(1);
    loop.runUntilIdle();

    // The frame freed itself; AddressSanitizer would report a leak otherwise.
    EXPECT_TRUE(finished);
}

TEST_F(TaskTest, EveryTaskOfACompleterGetsTheOutcome) {
    Completer<int> completer(loop);
    auto first = waitFor(completer, "first");
    auto second = waitFor(completer, "second");

    completer.complete(9);
    loop.runUntilIdle();

    EXPECT_EQ(first.result(), 9);
    EXPECT_EQ(second.result(), 9);
}

TEST_F(TaskTest, ACompleterCompletesOnceAndCopiesShareIt) {
    Completer<void> completer(loop);
    Completer<void> copy = completer;
    // Completing the copy completes the shared state. A second outcome throws instead of being
    // ignored, so code that may come late asks isCompleted() first, as Worker::dispose() does.
    copy.complete();

    EXPECT_TRUE(completer.isCompleted());
    EXPECT_THROW(completer.complete(), std::logic_error);
    EXPECT_THROW(completer.fail(std::runtime_error("late")), std::logic_error);
}

TEST_F(TaskTest, AbandoningFailsWhatIsPendingAndResumesItsWaitersAtOnce) {
    Completer<int> completer(loop);
    auto task = waitFor(completer, "inner");

    completer.abandon(std::runtime_error("owner gone"));

    ASSERT_TRUE(task.isDone()) << "the waiter resumed in a later step";
    EXPECT_THROW(task.result(), std::runtime_error);
    EXPECT_TRUE(completer.isSettled());
}

TEST_F(TaskTest, AbandoningACompletedCompleterResumesItsWaitersOnceWithTheirOutcome) {
    Completer<int> completer(loop);
    auto first = waitFor(completer, "first");
    completer.complete(5);
    auto second = waitFor(completer, "second");
    // Completed but not settled: the outcome is there, while both waiters still wait for their
    // posted resumption.
    EXPECT_FALSE(completer.isSettled());

    completer.abandon(std::runtime_error("owner gone"));
    EXPECT_EQ(log, (std::vector<std::string>{"first waits", "second waits", "first got 5",
                                             "second got 5"}));
    // The resumptions posted before are spent.
    loop.runUntilIdle();

    EXPECT_EQ(log.size(), 4U);
    EXPECT_EQ(first.result(), 5);
    EXPECT_EQ(second.result(), 5);
    EXPECT_TRUE(completer.isSettled());
}

TEST_F(TaskTest, MoveOnlyValuesPassThroughACompleter) {
    Completer<std::unique_ptr<int>> completer(loop);
    auto task = completer.task();
    // A unique_ptr cannot be copied, so the value has to be moved all the way into the task.
    completer.complete(std::make_unique<int>(5));
    loop.runUntilIdle();
    EXPECT_EQ(*task.result(), 5);
}

TEST_F(TaskTest, DelayFinishesAfterItsDurationOnTheVirtualClock) {
    auto task = delay(loop, 3s);
    loop.advance(2999ms);
    EXPECT_FALSE(task.isDone());
    loop.advance(1ms);
    EXPECT_TRUE(task.isDone());
}

// The lifetime rule: an object whose coroutine may be suspended is owned by a shared_ptr and its
// coroutines hold shared_from_this(); disposal is a flag that wakes what is waiting.
class Worker : public std::enable_shared_from_this<Worker> {
public:
    explicit Worker(EventLoop& loop) : pending_(loop) {}

    Task<std::string> work() {
        // Kept in the coroutine frame because the code after the wait reads `disposed_`, perhaps
        // after the last outside owner has let go. A Worker not owned by a shared_ptr would throw
        // here.
        auto self = shared_from_this();
        try {
            co_await pending_.task();
        } catch (const std::runtime_error& error) {
            co_return std::string(error.what()) + (disposed_ ? " after disposal" : "");
        }
        co_return "done";
    }

    void dispose() {
        // Set before failing the completer, so the coroutine finds the flag when it resumes. The
        // check below lets dispose() be called twice, as failing a completed completer throws.
        disposed_ = true;
        if (!pending_.isCompleted()) {
            pending_.fail(std::runtime_error("closed"));
        }
    }

private:
    Completer<void> pending_;
    bool disposed_ = false;
};

TEST_F(TaskTest, DisposingWhileWorkIsSuspendedFailsItAndKeepsTheObjectAliveUntilItEnds) {
    auto worker = std::make_shared<Worker>(loop);
    std::weak_ptr<Worker> watch = worker;
    auto task = worker->work();

    worker->dispose();
    worker.reset();
    EXPECT_FALSE(watch.expired()) << "the suspended coroutine keeps its object";

    loop.runUntilIdle();
    EXPECT_EQ(task.result(), "closed after disposal");
    task = {};
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace quorvel
