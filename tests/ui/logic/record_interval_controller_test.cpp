/*
 * Covers the recording interval setting from stored milliseconds to a live value and back.
 * RecordIntervalController accepts only certain intervals, both when loading and in setInterval,
 * and starts at one second when the store offers nothing acceptable. An accepted change is
 * announced before it is written, and it stays in effect even if the write throws.
 */
#include "ui/logic/record_interval_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/fake_preferences_store.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

TEST(RecordIntervalController, LoadsAStoredChoiceAndFallsBackToOneSecondOnAnythingElse) {
    struct Case {
        std::optional<FakePreferencesStore::Value> stored;
        std::chrono::milliseconds interval;
    };
    // Being a positive number is not enough, since 1500 is refused although it lies between
    // accepted values. The text 2000 fails because of its type, as two seconds itself can be
    // chosen.
    const std::vector<Case> cases{
        {std::nullopt, 1s},         {std::int64_t{500}, 500ms}, {std::int64_t{30000}, 30s},
        {std::int64_t{60000}, 60s}, {std::int64_t{1500}, 1s},   {std::int64_t{0}, 1s},
        {std::int64_t{-2000}, 1s},  {std::string("2000"), 1s},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<FakePreferencesStore>();
        if (c.stored) {
            store->values["app.record_interval_ms"] = *c.stored;
        }
        EXPECT_EQ(RecordIntervalController::load(store)->interval(), c.interval)
            << testing::PrintToString(c.stored);
    }
}

TEST(RecordIntervalController, AChoiceIsShownFirstThenStoredAndRestoredNextTime) {
    auto store = std::make_shared<FakePreferencesStore>();
    // This is not an accepted interval, so the controller starts at one second and the later
    // writes must replace the stored number.
    store->values["app.record_interval_ms"] = std::int64_t{12345};
    const auto controller = RecordIntervalController::load(store);
    std::vector<std::string> log;
    auto subscription = controller->addListener([&] {
        log.push_back(std::to_string(controller->interval().count()) + " after " +
                      std::to_string(store->writes.size()) + " writes");
    });

    controller->setInterval(5s);
    // Repeating the current interval and asking for 3 seconds, which is not on offer, are both
    // ignored. Four calls therefore leave two log entries and two writes.
    controller->setInterval(5s);
    controller->setInterval(3s);
    controller->setInterval(500ms);

    EXPECT_EQ(log, (std::vector<std::string>{"5000 after 0 writes", "500 after 1 writes"}));
    EXPECT_EQ(store->writes, (std::vector<std::string>{"app.record_interval_ms=5000",
                                                       "app.record_interval_ms=500"}));
    EXPECT_EQ(RecordIntervalController::load(store)->interval(), 500ms);
}

TEST(RecordIntervalController, WithoutAReadableStoreTheChoiceStaysInMemory) {
    auto unreadable = std::make_shared<FakePreferencesStore>();
    unreadable->values["app.record_interval_ms"] = std::int64_t{10000};
    unreadable->readsThrow = true;
    auto throwing = std::make_shared<FakePreferencesStore>();
    throwing->writesThrow = true;

    EXPECT_EQ(RecordIntervalController::load(unreadable)->interval(), 1s);
    // Falling back to the default on load must not write that default over the stored 10000.
    EXPECT_TRUE(unreadable->writes.empty());
    EXPECT_EQ(RecordIntervalController::load(nullptr)->interval(), 1s);
    const auto controller = RecordIntervalController::load(throwing);
    // An exception escaping from here would fail the test, so the controller has to absorb the
    // failed write itself.
    controller->setInterval(2s);
    EXPECT_EQ(controller->interval(), 2s);
}

}  // namespace
}  // namespace quorvel
