/*
 * Checks both delivery modes of Broadcast: built without a loop it calls its listeners inside
 * emit(), built with one it leaves each event to a later loop step. A Recorder subscribes with all
 * three callbacks and turns what arrives into one list of strings, so the order of data, errors
 * and done can be compared at once. In both modes an event's listeners are fixed when it is
 * emitted, and one that cancels before its turn is skipped.
 */
#include "base/broadcast.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"

namespace quorvel {
namespace {

// Records what one listener saw.
struct Recorder {
    std::vector<std::string> seen;

    // The callbacks capture `this`, so the recorder has to outlive the subscription, and the
    // caller has to keep the returned handle because dropping it ends the listening. `name` goes
    // in front of each entry: "a" and the value 1 give "a1".
    Subscription listenTo(Broadcast<int>& source, const std::string& name = "") {
        return source.listen(
            [this, name](const int& value) { seen.push_back(name + std::to_string(value)); },
            [this, name](std::exception_ptr error) {
                // An exception_ptr cannot be read directly, so it is rethrown to reach what().
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    seen.push_back(name + "error " + e.what());
                }
            },
            [this, name] { seen.push_back(name + "done"); });
    }
};

using Seen = std::vector<std::string>;

TEST(SynchronousBroadcast, DeliversDataErrorsAndDoneInsideTheEmittingCall) {
    Broadcast<int> source;
    Recorder recorder;
    auto subscription = recorder.listenTo(source);

    source.emit(1);
    EXPECT_EQ(recorder.seen, Seen{"1"});
    source.emitError(std::make_exception_ptr(std::runtime_error("boom")));
    source.close();

    EXPECT_EQ(recorder.seen, (Seen{"1", "error boom", "done"}));
    EXPECT_FALSE(subscription.isActive());
}

TEST(SynchronousBroadcast, AListenerSeesOnlyWhatIsEmittedAfterItSubscribed) {
    Broadcast<int> source;
    source.emit(1);
    Recorder recorder;
    auto subscription = recorder.listenTo(source);
    source.emit(2);
    EXPECT_EQ(recorder.seen, Seen{"2"});
}

TEST(SynchronousBroadcast, CancelledOrDestroyedSubscriptionsReceiveNothing) {
    Broadcast<int> source;
    Recorder cancelled;
    Recorder destroyed;
    auto subscription = cancelled.listenTo(source);
    subscription.cancel();
    { auto temporary = destroyed.listenTo(source); }

    source.emit(1);
    // Closing as well shows that an ended subscription misses done, not just data.
    source.close();

    EXPECT_TRUE(cancelled.seen.empty());
    EXPECT_TRUE(destroyed.seen.empty());
    EXPECT_FALSE(source.hasListeners());
}

TEST(SynchronousBroadcast, CloseSendsDoneOnceAndLaterEmissionsAreIgnored) {
    Broadcast<int> source;
    Recorder recorder;
    auto subscription = recorder.listenTo(source);

    source.close();
    source.close();
    source.emit(5);

    EXPECT_EQ(recorder.seen, Seen{"done"});
    EXPECT_TRUE(source.isClosed());
}

TEST(SynchronousBroadcast, ListeningToAClosedBroadcastOnlySendsDone) {
    Broadcast<int> source;
    source.close();
    Recorder recorder;
    auto subscription = recorder.listenTo(source);
    // Done has already arrived inside listen(), before it returned its inactive subscription.
    EXPECT_EQ(recorder.seen, Seen{"done"});
    EXPECT_FALSE(subscription.isActive());
}

TEST(SynchronousBroadcast, ListenersChangedDuringDeliveryFollowTheSnapshot) {
    Broadcast<int> source;
    Recorder late;
    Recorder second;
    Subscription lateSubscription;
    Subscription secondSubscription;
    // The snapshot for 1 holds this listener and `second`. This one runs first and cancels
    // `second`, which is then passed over, and adds `late`, which has to wait for 2. The
    // isActive() test keeps the second emission from subscribing `late` again.
    auto first = source.listen([&](const int&) {
        secondSubscription.cancel();
        if (!lateSubscription.isActive()) {
            lateSubscription = late.listenTo(source);
        }
    });
    secondSubscription = second.listenTo(source);

    source.emit(1);
    source.emit(2);

    EXPECT_TRUE(second.seen.empty()) << "cancelled before its turn";
    EXPECT_EQ(late.seen, Seen{"2"}) << "added during delivery of 1";
}

TEST(SynchronousBroadcast, AListenerMayDestroyItsSourceDuringDelivery) {
    auto source = std::make_unique<Broadcast<int>>();
    Recorder other;
    // The source goes away inside its own emit(), so what the rest of the delivery needs must not
    // live in the Broadcast object. `other` comes next and still gets 1, but no done.
    auto destroyer = source->listen([&](const int&) { source.reset(); });
    auto subscription = other.listenTo(*source);

    source->emit(1);

    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(other.seen, Seen{"1"});
}

class QueuedBroadcastTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    Broadcast<int> source{loop};
    Recorder recorder;
};

TEST_F(QueuedBroadcastTest, DeliversEachEventInItsOwnLaterStepInEmissionOrder) {
    auto subscription = recorder.listenTo(source);
    source.emit(1);
    // Posted work shares the queue with the events. If the source delivered its events as a batch,
    // 1 and 2 would stand next to each other in the log.
    loop.post([&] { recorder.seen.emplace_back("posted between"); });
    source.emit(2);
    EXPECT_TRUE(recorder.seen.empty());

    loop.runUntilIdle();

    EXPECT_EQ(recorder.seen, (Seen{"1", "posted between", "2"}));
}

TEST_F(QueuedBroadcastTest, OnlyListenersPresentAtEmissionAndStillSubscribedReceiveIt) {
    Recorder cancelledBeforeDelivery;
    Recorder subscribedAfterEmission;
    auto early = recorder.listenTo(source);
    auto cancelled = cancelledBeforeDelivery.listenTo(source);

    source.emit(1);
    cancelled.cancel();
    auto late = subscribedAfterEmission.listenTo(source);
    loop.runUntilIdle();

    EXPECT_EQ(recorder.seen, Seen{"1"});
    EXPECT_TRUE(cancelledBeforeDelivery.seen.empty());
    EXPECT_TRUE(subscribedAfterEmission.seen.empty());
}

TEST_F(QueuedBroadcastTest, EventsEmittedDuringDeliveryArriveInLaterSteps) {
    auto subscription = source.listen([&](const int& value) {
        recorder.seen.push_back(std::to_string(value));
        if (value < 3) {
            // Emitting here queues another step instead of nesting a call. From 1 the chain emits
            // 2 and then 3, where 3 < 3 ends it.
            source.emit(value + 1);
        }
    });
    source.emit(1);
    loop.runUntilIdle();
    EXPECT_EQ(recorder.seen, (Seen{"1", "2", "3"}));
}

TEST_F(QueuedBroadcastTest, DoneFollowsTheEventsQueuedBeforeClose) {
    auto subscription = recorder.listenTo(source);
    source.emit(1);
    source.emitError(std::make_exception_ptr(std::runtime_error("lost")));
    source.close();
    // Ignored, because the source counts as closed at once even though its done is still queued
    // behind 1 and the error.
    source.emit(2);
    EXPECT_TRUE(recorder.seen.empty());

    loop.runUntilIdle();

    EXPECT_EQ(recorder.seen, (Seen{"1", "error lost", "done"}));
}

TEST_F(QueuedBroadcastTest, QueuedEventsSurviveTheirSource) {
    auto owned = std::make_unique<Broadcast<int>>(loop);
    auto subscription = recorder.listenTo(*owned);
    owned->emit(4);
    // The queued event has to keep hold of its listeners by itself, as the source is gone when the
    // loop runs. Destroying a source is not closing it, so no done follows.
    owned.reset();
    loop.runUntilIdle();
    EXPECT_EQ(recorder.seen, Seen{"4"});
}

}  // namespace
}  // namespace quorvel
