/*
 * Covers the theme mode and accent colour as they pass between a preferences store and
 * ThemeController. Loading checks the two values separately, so a bad one falls back to the system
 * mode or to orange without affecting the other. A real change is applied, announced to listeners
 * and then stored, while choosing the current value does nothing. The controller keeps working in
 * memory when the store is absent, unreadable or failing. The last test guards the accent list,
 * whose first entry doubles as the default.
 */
#include "ui/logic/theme_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/fake_preferences_store.h"
#include "ui/logic/accent_option.h"

namespace quorvel {
namespace {

// This is the accent used when nothing valid is stored, and it must equal the first entry of
// accentOptions.
constexpr std::uint32_t defaultOrange = 0xFFD84315;
// As an unsigned number this is 4282090230, and the same bits read as a signed 32-bit value are
// -12877066. Both forms appear as stored values below.
constexpr std::uint32_t lightBlue = 0xFF3B82F6;

TEST(ThemeController, LoadReadsTheStoredModeAndAccent) {
    struct Case {
        std::optional<FakePreferencesStore::Value> mode;
        std::optional<FakePreferencesStore::Value> accent;
        ThemeMode expectedMode;
        std::uint32_t expectedAccent;
    };
    // Mode names match exactly, including case, and a number is not taken as a mode index. An
    // accent must be stored as an integer, so the same digits as text give the default.
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, ThemeMode::system, defaultOrange},
        {"dark", std::nullopt, ThemeMode::dark, defaultOrange},
        {"light", std::nullopt, ThemeMode::light, defaultOrange},
        {"system", std::nullopt, ThemeMode::system, defaultOrange},
        {"LIGHT", std::nullopt, ThemeMode::system, defaultOrange},
        {"Dark", std::nullopt, ThemeMode::system, defaultOrange},
        {"", std::nullopt, ThemeMode::system, defaultOrange},
        {std::int64_t{2}, std::nullopt, ThemeMode::system, defaultOrange},
        {std::nullopt, std::int64_t{4282090230}, ThemeMode::system, lightBlue},
        {std::nullopt, std::int64_t{4292363029}, ThemeMode::system, defaultOrange},
        // Not one of the options: still the seed.
        {std::nullopt, std::int64_t{0x80123456}, ThemeMode::system, 0x80123456},
        // Written as a signed 32-bit value by someone else: the same bits.
        {std::nullopt, std::int64_t{-12877066}, ThemeMode::system, lightBlue},
        {std::nullopt, std::string("4282090230"), ThemeMode::system, defaultOrange},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<FakePreferencesStore>();
        if (c.mode) {
            store->values["app.theme_mode"] = *c.mode;
        }
        if (c.accent) {
            store->values["app.accent_color_v3"] = *c.accent;
        }
        const auto theme = ThemeController::load(store);
        EXPECT_EQ(theme->mode(), c.expectedMode) << testing::PrintToString(c.mode);
        EXPECT_EQ(theme->accent(), c.expectedAccent) << testing::PrintToString(c.accent);
        // A readable store still counts as persistent when the value in it was rejected.
        EXPECT_TRUE(theme->persists());
    }
}

TEST(ThemeController, EachChangeIsShownBeforeItIsStored) {
    auto store = std::make_shared<FakePreferencesStore>();
    const auto theme = ThemeController::load(store);
    std::vector<std::string> log;
    auto subscription = theme->addListener([&] {
        // Counting the writes at the moment of the call proves the order: the first change is seen
        // before any write, the second after only the first one's write.
        log.push_back("notified after " + std::to_string(store->writes.size()) + " writes");
    });

    theme->setMode(ThemeMode::dark);
    theme->setAccent(lightBlue);

    EXPECT_EQ(log,
              (std::vector<std::string>{"notified after 0 writes", "notified after 1 writes"}));
    EXPECT_EQ(store->writes,
              (std::vector<std::string>{"app.theme_mode=dark", "app.accent_color_v3=4282090230"}));
    // Fresh controllers read the same store, which shows that the written form can be loaded
    // again.
    EXPECT_EQ(ThemeController::load(store)->mode(), ThemeMode::dark);
    EXPECT_EQ(ThemeController::load(store)->accent(), lightBlue);
}

TEST(ThemeController, ChoosingTheCurrentValueWritesNothingAndNotifiesNobody) {
    auto store = std::make_shared<FakePreferencesStore>();
    store->values["app.theme_mode"] = std::string("light");
    const auto theme = ThemeController::load(store);
    int notifications = 0;
    auto subscription = theme->addListener([&] { ++notifications; });

    theme->setMode(ThemeMode::light);
    // No accent is stored, so the controller already holds the first option and this is no change.
    theme->setAccent(accentOptions.front().color);

    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(store->writes.empty());
}

TEST(ThemeController, WithoutAReadableStoreDefaultsApplyAndChangesStayInMemory) {
    auto unreadable = std::make_shared<FakePreferencesStore>();
    unreadable->values["app.theme_mode"] = std::string("dark");
    unreadable->readsThrow = true;

    // Both stores must behave alike: the dark mode kept in the unreadable one is neither used nor,
    // as the last check shows, overwritten.
    for (const auto& store : {std::shared_ptr<FakePreferencesStore>{}, unreadable}) {
        const auto theme = ThemeController::load(store);
        EXPECT_EQ(theme->mode(), ThemeMode::system);
        EXPECT_EQ(theme->accent(), defaultOrange);
        EXPECT_FALSE(theme->persists());

        int notifications = 0;
        auto subscription = theme->addListener([&] { ++notifications; });
        theme->setMode(ThemeMode::dark);
        EXPECT_EQ(theme->mode(), ThemeMode::dark);
        // Losing persistence must not silence listeners, since they are how a change gets shown.
        EXPECT_EQ(notifications, 1);
    }
    EXPECT_TRUE(unreadable->writes.empty());
}

TEST(ThemeController, AFailedWriteKeepsTheNewValue) {
    auto store = std::make_shared<FakePreferencesStore>();
    const auto theme = ThemeController::load(store);

    // The flags are raised one after the other, so setMode meets writesFail alone and setAccent
    // meets a store that also throws. Setting them after load keeps the loading itself
    // undisturbed.
    store->writesFail = true;
    theme->setMode(ThemeMode::dark);
    store->writesThrow = true;
    EXPECT_NO_THROW(theme->setAccent(lightBlue));

    EXPECT_EQ(theme->mode(), ThemeMode::dark);
    EXPECT_EQ(theme->accent(), lightBlue);
}

TEST(ThemeController, AChangeMadeWhileNotifyingIsTheOneStoredLast) {
    auto store = std::make_shared<FakePreferencesStore>();
    const auto theme = ThemeController::load(store);
    auto subscription = theme->addListener([&] {
        // The condition ends the recursion: the nested change notifies again, but by then the mode
        // is light.
        if (theme->mode() == ThemeMode::dark) {
            theme->setMode(ThemeMode::light);
        }
    });

    theme->setMode(ThemeMode::dark);

    EXPECT_EQ(theme->mode(), ThemeMode::light);
    // The inner setMode finishes while the outer one is still notifying. If the outer call then
    // stored the dark it was given, the store would disagree with the screen after a restart.
    EXPECT_EQ(ThemeController::load(store)->mode(), ThemeMode::light);
}

TEST(AccentOptions, TwelveDistinctColoursStartingWithOrange) {
    EXPECT_EQ(accentOptions.size(), 12U);
    EXPECT_EQ(accentOptions[0].label, "橘红");
    EXPECT_EQ(accentOptions[0].color, defaultOrange);
    EXPECT_EQ(accentOptions[1].label, "淡蓝");
    EXPECT_EQ(accentOptions[1].color, lightBlue);
    EXPECT_EQ(accentOptions[11].label, "石墨");
    EXPECT_EQ(accentOptions[11].color, 0xFF475569U);
    // Starting j after i compares a pair once and never an entry with itself, which makes 66
    // comparisons for twelve colours.
    for (std::size_t i = 0; i < accentOptions.size(); ++i) {
        for (std::size_t j = i + 1; j < accentOptions.size(); ++j) {
            EXPECT_NE(accentOptions[i].color, accentOptions[j].color) << i << " " << j;
        }
    }
}

}  // namespace
}  // namespace quorvel
