/*
 * Checks how an Observable calls its listeners, using a counter that notifies on each increment.
 * addListener() returns a handle that the tests hold in a variable and drop or cancel to stop the
 * calls. A listener removed during a notification is skipped, and one added then waits for the
 * next.
 */
#include "base/observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

class Counter : public Observable {
public:
    void increment() {
        // Changed before notifying, so listeners that read `value` see the new one.
        ++value;
        notifyListeners();
    }
    void dispose() { disposeListeners(); }
    int value = 0;
};

TEST(Observable, NotifiesEveryListenerAfterEachChange) {
    Counter counter;
    std::vector<int> seenByFirst;
    std::vector<int> seenBySecond;
    auto first = counter.addListener([&] { seenByFirst.push_back(counter.value); });
    auto second = counter.addListener([&] { seenBySecond.push_back(counter.value); });

    counter.increment();
    counter.increment();

    EXPECT_EQ(seenByFirst, (std::vector<int>{1, 2}));
    EXPECT_EQ(seenBySecond, (std::vector<int>{1, 2}));
}

TEST(Observable, DroppingTheHandleRemovesTheListener) {
    Counter counter;
    int calls = 0;
    {
        auto handle = counter.addListener([&] { ++calls; });
        counter.increment();
    }
    counter.increment();
    EXPECT_EQ(calls, 1);
}

TEST(Observable, ListenersAddedOrRemovedDuringNotificationTakeEffectSanely) {
    Counter counter;
    std::vector<std::string> log;
    Subscription removed;
    Subscription added;
    // On 1 this listener cancels `removed` before its turn and adds `added`, which is not called
    // yet. On 2 `added` is active, so it is not added twice, and both run.
    auto changer = counter.addListener([&] {
        log.push_back("changer " + std::to_string(counter.value));
        removed.cancel();
        if (!added.isActive()) {
            added = counter.addListener(
                [&] { log.push_back("added " + std::to_string(counter.value)); });
        }
    });
    removed = counter.addListener([&] { log.emplace_back("removed"); });

    counter.increment();
    counter.increment();

    EXPECT_EQ(log, (std::vector<std::string>{"changer 1", "changer 2", "added 2"}));
}

TEST(Observable, NothingIsNotifiedAfterDisposal) {
    Counter counter;
    int calls = 0;
    auto handle = counter.addListener([&] {
        ++calls;
        // Disposing from inside the first call keeps `second` from its turn in the same increment,
        // so the count stays at 1.
        counter.dispose();
    });
    auto second = counter.addListener([&] { ++calls; });

    counter.increment();
    counter.increment();
    auto afterDisposal = counter.addListener([&] { ++calls; });
    counter.increment();

    EXPECT_EQ(calls, 1) << "disposal during notification stops it";
    EXPECT_TRUE(counter.isDisposed());
    EXPECT_FALSE(afterDisposal.isActive());
}

}  // namespace
}  // namespace quorvel
