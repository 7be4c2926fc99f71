/*
 * Covers how the language choice is loaded, announced and saved, using a fake store that records
 * writes and can be told to throw. LocaleController::load reads app.locale once per controller,
 * and a change then updates the state, notifies listeners and writes to the store, in that order.
 * Chinese is the fallback whenever no usable value is found, and storage trouble must not undo or
 * block a change.
 */
#include "ui/logic/locale_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/fake_preferences_store.h"

namespace quorvel {
namespace {

TEST(LocaleController, OnlyAStoredEnLoadsEnglish) {
    struct Case {
        std::optional<FakePreferencesStore::Value> stored;
        bool english;
    };
    // The match is exact, so a region suffix or capitals do not count, and a value of the wrong
    // type is treated like a missing one.
    const std::vector<Case> cases{
        {std::nullopt, false},    {std::string("en"), true},     {std::string("zh"), false},
        {std::string(""), false}, {std::string("en-GB"), false}, {std::string("EN"), false},
        {std::int64_t{1}, false},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<FakePreferencesStore>();
        if (c.stored) {
            store->values["app.locale"] = *c.stored;
        }
        const auto locale = LocaleController::load(store);
        EXPECT_EQ(locale->isEnglish(), c.english) << testing::PrintToString(c.stored);
        EXPECT_EQ(locale->language(), c.english ? AppLanguage::en : AppLanguage::zh);
    }
}

TEST(LocaleController, TogglingNotifiesFirstThenStoresTheLanguageCode) {
    auto store = std::make_shared<FakePreferencesStore>();
    const auto locale = LocaleController::load(store);
    std::vector<std::string> log;
    auto subscription = locale->addListener([&] {
        // The entry holds both the language seen by the listener and the number of writes so far,
        // which exposes the order of notifying and storing.
        log.push_back(std::string(locale->isEnglish() ? "en" : "zh") + " after " +
                      std::to_string(store->writes.size()) + " writes");
    });

    locale->toggle();
    locale->toggle();
    // The second toggle has already returned to Chinese, so this call changes nothing and must add
    // neither a log entry nor a write.
    locale->setEnglish(false);

    EXPECT_EQ(log, (std::vector<std::string>{"en after 0 writes", "zh after 1 writes"}));
    EXPECT_EQ(store->writes, (std::vector<std::string>{"app.locale=en", "app.locale=zh"}));
}

TEST(LocaleController, WithoutAReadableStoreChineseAppliesAndChangesStayInMemory) {
    auto unreadable = std::make_shared<FakePreferencesStore>();
    unreadable->values["app.locale"] = std::string("en");
    unreadable->readsThrow = true;

    // The null pointer is spelled with its full type because both elements of the braced list must
    // have the same type.
    for (const auto& store : {std::shared_ptr<FakePreferencesStore>{}, unreadable}) {
        const auto locale = LocaleController::load(store);
        EXPECT_FALSE(locale->isEnglish());
        EXPECT_FALSE(locale->persists());
        locale->setEnglish(true);
        EXPECT_TRUE(locale->isEnglish());
    }
    // The stored choice that could not be read must not be overwritten by one made without knowing
    // it.
    EXPECT_TRUE(unreadable->writes.empty());
}

TEST(LocaleController, AFailedWriteKeepsTheNewLanguage) {
    auto store = std::make_shared<FakePreferencesStore>();
    const auto locale = LocaleController::load(store);
    store->writesThrow = true;

    EXPECT_NO_THROW(locale->setEnglish(true));

    EXPECT_TRUE(locale->isEnglish());
}

}  // namespace
}  // namespace quorvel
