#include "platform/background_lesson_work_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <semaphore>
#include <thread>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/lessons/lesson_store_exception.h"
#include "tests/support/settle.h"
#include "tests/support/task_failure.h"

namespace quorvel {
namespace {

using testing::failureOf;

// Each piece of work waits for the test's go, off the loop's thread, and then notes its number,
// or fails for a negative one.
class BackgroundLessonWorkQueueTest : public ::testing::Test {
protected:
    // Work still waiting when a check failed must not keep the queue from ending.
    ~BackgroundLessonWorkQueueTest() override { go.release(8); }

    Task<void> run(int number) {
        return work->run([this, number] {
            if (std::this_thread::get_id() == loopThread) {
                ranOnLoopThread = true;
            } else {
                go.acquire();
            }
            if (number < 0) {
                throw LessonStoreException("磁盘已满");
            }
            ran.push_back(number);
        });
    }

    const std::thread::id loopThread = std::this_thread::get_id();
    bool ranOnLoopThread = false;
    std::counting_semaphore<> go{0};
    // Read only once no work is going.
    std::vector<int> ran;
    ManualEventLoop loop;
    std::unique_ptr<BackgroundLessonWorkQueue> work =
        std::make_unique<BackgroundLessonWorkQueue>(loop);
};

TEST_F(BackgroundLessonWorkQueueTest, RunsInTheOrderAskedWhileTheLoopRunsAndHandsEachOutcomeBack) {
    auto first = run(1);
    auto failing = run(-1);
    auto last = run(2);
    bool ticked = false;
    const Timer tick = loop.startTimer(std::chrono::seconds(1), [&] { ticked = true; });
    settle(loop, std::chrono::seconds(1));
    EXPECT_TRUE(ticked) << "the loop runs while the work waits";
    EXPECT_FALSE(first.isDone());

    go.release(3);
    work->waitForWork();
    EXPECT_FALSE(first.isDone()) << "outcomes come back through the event queue";
    settle(loop);
    EXPECT_FALSE(ranOnLoopThread);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(failureOf(first), "");
    EXPECT_EQ(failureOf(failing), "磁盘已满");
    EXPECT_EQ(failureOf(last), "");
}

TEST_F(BackgroundLessonWorkQueueTest, AQueueGoneBeforeTheOutcomeCameBackLetsTheWorkEndFirst) {
    auto running = run(1);
    go.release();
    work.reset();
    ASSERT_TRUE(running.isDone());
    EXPECT_THROW(running.result(), LessonStoreException);
    EXPECT_EQ(ran, std::vector<int>{1}) << "the work ran to its end first";
}

}  // namespace
}  // namespace quorvel
