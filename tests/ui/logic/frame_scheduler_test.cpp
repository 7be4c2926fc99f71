#include "ui/logic/frame_scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "base/manual_event_loop.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

constexpr auto frame = FrameScheduler::frameInterval;

class FrameSchedulerTest : public ::testing::Test {
protected:
    // A refresh that notes, each time it runs, the virtual time since the test began.
    std::unique_ptr<FrameScheduler::Refresh> refresh(std::vector<EventLoop::Duration>& runs) {
        return std::make_unique<FrameScheduler::Refresh>(
            scheduler, [this, &runs] { runs.push_back(loop.now() - start); });
    }

    ManualEventLoop loop;
    FrameScheduler scheduler{loop};
    EventLoop::Clock::time_point start = loop.now();
};

TEST_F(FrameSchedulerTest, ManyRequestsRunOnceALoneRequestAtOnceAndABusyOneAFrameAfterTheLast) {
    std::vector<EventLoop::Duration> runs;
    const auto card = refresh(runs);
    for (int i = 0; i < 5; ++i) {
        card->request();
    }
    EXPECT_TRUE(runs.empty()) << "runs in a later step, never inside the request";
    loop.runUntilIdle();
    EXPECT_EQ(runs, std::vector<EventLoop::Duration>{0ns});

    // Readings every 10 ms: each frame shows what came since the last one, a frame apart.
    for (int i = 1; i <= 5; ++i) {
        loop.advance(10ms);
        card->request();
        loop.runUntilIdle();
    }
    loop.advance(frame);
    EXPECT_EQ(runs,
              (std::vector<EventLoop::Duration>{0ns, frame, 2 * frame, 3 * frame, 4 * frame}));

    // After a quiet frame, the next request runs at once again.
    runs.clear();
    loop.advance(1s);
    card->request();
    loop.runUntilIdle();
    EXPECT_EQ(runs, std::vector<EventLoop::Duration>{loop.now() - start});
}

TEST_F(FrameSchedulerTest, RefreshesAskedForInOneFrameRunTogether) {
    std::vector<EventLoop::Duration> cardRuns;
    std::vector<EventLoop::Duration> tileRuns;
    const auto card = refresh(cardRuns);
    const auto tile = refresh(tileRuns);
    card->request();
    loop.runUntilIdle();
    loop.advance(3ms);
    card->request();
    loop.advance(5ms);
    tile->request();
    loop.advance(frame);
    EXPECT_EQ(cardRuns, (std::vector<EventLoop::Duration>{0ns, frame}));
    EXPECT_EQ(tileRuns, std::vector<EventLoop::Duration>{frame});
}

TEST_F(FrameSchedulerTest, AWithdrawnOrDestroyedRefreshNeverRuns) {
    std::vector<EventLoop::Duration> secondRuns;
    auto second = refresh(secondRuns);
    // Destroyed before its frame.
    second->request();
    second.reset();
    loop.runUntilIdle();
    EXPECT_TRUE(secondRuns.empty());
    EXPECT_FALSE(scheduler.framePending()) << "nothing is left to run";

    // Destroyed by another refresh of the same frame, before its turn.
    std::unique_ptr<FrameScheduler::Refresh> victim;
    std::vector<EventLoop::Duration> victimRuns;
    FrameScheduler::Refresh killer(scheduler, [&] { victim.reset(); });
    victim = refresh(victimRuns);
    killer.request();
    victim->request();
    loop.advance(frame);
    EXPECT_TRUE(victimRuns.empty());

    // A refresh that asks again while it runs gets the next frame.
    int runs = 0;
    std::unique_ptr<FrameScheduler::Refresh> again;
    again = std::make_unique<FrameScheduler::Refresh>(scheduler, [&] {
        if (++runs < 3) {
            again->request();
        }
    });
    again->request();
    loop.advance(frame / 2);
    EXPECT_EQ(runs, 1);
    loop.advance(3 * frame);
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace quorvel
