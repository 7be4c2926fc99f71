/*
 * Checks how a sensor card's display mode is chosen, turned into a preferences key and brought
 * back, with a fake store in place of real settings. Several tests fill the store or set its
 * failure switches before they build a CardModeMemory on it, then compare modeFor with the
 * expected mode and the store's list of writes with the expected "key=name" strings. The store
 * outlives the memory through a shared pointer, so a second memory on the same store stands for
 * the next run.
 */
#include "ui/features/card/logic/card_mode_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fake_preferences_store.h"

namespace quorvel {
namespace {

constexpr const char* voltmeter = "demo-voltmeter-0";
// The identifier holds just lower-case letters, digits and hyphens, so it appears in the key
// unescaped.
constexpr const char* voltmeterKey = "card.display_mode.demo-voltmeter-0";

// Stored names must match exactly: "Trend" and " analog" fall back to digital, and so does a value
// of another type, such as the integer 2.
TEST(CardModeMemory, ANewCardStartsInTheStoredModeAndInDigitalForAnythingElse) {
    struct Case {
        std::optional<FakePreferencesStore::Value> stored;
        DisplayMode mode;
    };
    const std::vector<Case> cases{
        // The first three are what a version without the trend stored.
        {std::string("digital"), DisplayMode::digital},
        {std::string("analog"), DisplayMode::analog},
        {std::string("hybrid"), DisplayMode::hybrid},
        {std::string("trend"), DisplayMode::trend},
        {std::nullopt, DisplayMode::digital},
        {std::string(""), DisplayMode::digital},
        // A mode of a later version, and near misses.
        {std::string("spectrum"), DisplayMode::digital},
        {std::string("Trend"), DisplayMode::digital},
        {std::string(" analog"), DisplayMode::digital},
        {std::string("曲线"), DisplayMode::digital},
        {std::int64_t{2}, DisplayMode::digital},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<FakePreferencesStore>();
        // An empty optional leaves the key absent from the store, which is a different case from a
        // stored empty string.
        if (c.stored) {
            store->values[voltmeterKey] = *c.stored;
        }
        CardModeMemory memory(store);
        EXPECT_EQ(memory.modeFor(voltmeter), c.mode) << testing::PrintToString(c.stored);
        // Another identifier has no key of its own, so it must stay digital whatever the first one
        // has stored.
        EXPECT_EQ(memory.modeFor("demo-voltmeter-1"), DisplayMode::digital);
    }
}

// Upper-case letters are escaped as well as punctuation: in "ttyUSB0" U, S and B become %55, %53
// and %42. The percent sign is escaped too, so the identifier "%41" gives %2541 and can't be
// mistaken for an escaped "A". An empty identifier, or one longer than maxIdLength, gets no key.
TEST(CardModeMemory, AnIdentifierBecomesOneKeyOfSafeCharacters) {
    struct Case {
        std::string id;
        std::optional<std::string> key;
    };
    const std::vector<Case> cases{
        {"demo-voltmeter-0", "card.display_mode.demo-voltmeter-0"},
        {"serial:/dev/ttyUSB0", "card.display_mode.serial%3A%2Fdev%2Ftty%55%53%420"},
        {"AA:BB:CC:00:00:01", "card.display_mode.%41%41%3A%42%42%3A%43%43%3A00%3A00%3A01"},
        {"a\\b", "card.display_mode.a%5Cb"},
        {"%41", "card.display_mode.%2541"},
        {"x=1\n[General]", "card.display_mode.x%3D1%0A%5B%47eneral%5D"},
        {"\xe4\xbc\xa0 #;", "card.display_mode.%E4%BC%A0%20%23%3B"},
        {std::string("a\0b", 3), "card.display_mode.a%00b"},
        {"", std::nullopt},
        {std::string(CardModeMemory::maxIdLength, 'a'),
         "card.display_mode." + std::string(CardModeMemory::maxIdLength, 'a')},
        {std::string(CardModeMemory::maxIdLength + 1, 'a'), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardModeMemory::keyFor(c.id), c.key) << testing::PrintToString(c.id);
    }
}

TEST(CardModeMemory, IdentifiersThatDifferOnlyInCaseOrByAnEscapeKeepApartInAStoreThatIgnoresCase) {
    const std::vector<std::string> ids{
        "aa:bb", "AA:BB", "Aa:bB", "%41A:BB", "%61a:bb", "a/b", "a//b", "a\\b", "/a/b/", "a%2Fb",
    };
    // Keys that become equal once lowered collapse into one entry, so the final size equals the
    // number of identifiers if no two collide. For example "a/b" gives a%2Fb, while "a%2Fb" gives
    // a%252%46b because its F is escaped.
    std::set<std::string> folded;
    for (const std::string& id : ids) {
        std::string key = CardModeMemory::keyFor(id).value();
        EXPECT_TRUE(std::ranges::none_of(key, [](char c) { return c == '/' || c == '\\'; })) << key;
        std::ranges::transform(key, key.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        folded.insert(key);
    }
    EXPECT_EQ(folded.size(), ids.size());
}

TEST(CardModeMemory, AChoiceIsStoredByNameAndComesBackNextRun) {
    auto store = std::make_shared<FakePreferencesStore>();
    {
        CardModeMemory memory(store);
        // The voltmeter is chosen twice with another sensor in between: the later choice must win,
        // and the writes must show all three choices in order.
        memory.remember(voltmeter, DisplayMode::hybrid);
        memory.remember("serial:/dev/ttyUSB0", DisplayMode::trend);
        memory.remember(voltmeter, DisplayMode::analog);
        EXPECT_EQ(memory.modeFor(voltmeter), DisplayMode::analog);
    }
    EXPECT_EQ(store->writes, (std::vector<std::string>{
                                 "card.display_mode.demo-voltmeter-0=hybrid",
                                 "card.display_mode.serial%3A%2Fdev%2Ftty%55%53%420=trend",
                                 "card.display_mode.demo-voltmeter-0=analog",
                             }));
    // This memory has seen no call to remember, so the modes it returns can come from nowhere but
    // the store.
    CardModeMemory nextRun(store);
    EXPECT_EQ(nextRun.modeFor(voltmeter), DisplayMode::analog);
    EXPECT_EQ(nextRun.modeFor("serial:/dev/ttyUSB0"), DisplayMode::trend);
    EXPECT_EQ(nextRun.modeFor("serial:/dev/ttyUSB1"), DisplayMode::digital);
}

TEST(CardModeMemory, WithoutAWorkingStoreAChoiceHoldsForTheRun) {
    // One character above the limit, so keyFor gives no key and the choice can be held in memory
    // alone.
    const std::string overlong(CardModeMemory::maxIdLength + 1, 'x');
    auto throwingWrites = std::make_shared<FakePreferencesStore>();
    throwingWrites->writesThrow = true;
    auto failingWrites = std::make_shared<FakePreferencesStore>();
    failingWrites->writesFail = true;
    auto fine = std::make_shared<FakePreferencesStore>();
    // The null entry is spelled as a typed shared pointer because a braced list in a range-for
    // needs elements of one type; a bare nullptr would not compile.
    for (const auto& store :
         {std::shared_ptr<FakePreferencesStore>(nullptr), throwingWrites, failingWrites, fine}) {
        CardModeMemory memory(store);
        memory.remember(voltmeter, DisplayMode::trend);
        memory.remember(overlong, DisplayMode::hybrid);
        EXPECT_EQ(memory.modeFor(voltmeter), DisplayMode::trend);
        EXPECT_EQ(memory.modeFor(overlong), DisplayMode::hybrid);
        EXPECT_EQ(memory.modeFor(""), DisplayMode::digital);
    }
    // The overlong identifier never reached the store.
    EXPECT_EQ(fine->writes, (std::vector<std::string>{"card.display_mode.demo-voltmeter-0=trend"}));
}

// The read failure must come first, while readsThrow is set. The store then works again and holds
// "analog", yet the voltmeter stays digital and the new choice for the ammeter is kept in memory
// without a write.
TEST(CardModeMemory, AStoreThatFailsToReadIsLeftAloneForTheRun) {
    auto store = std::make_shared<FakePreferencesStore>();
    store->values[voltmeterKey] = std::string("analog");
    store->readsThrow = true;
    CardModeMemory memory(store);

    EXPECT_EQ(memory.modeFor(voltmeter), DisplayMode::digital);
    store->readsThrow = false;
    memory.remember("demo-ammeter-0", DisplayMode::trend);
    EXPECT_EQ(memory.modeFor(voltmeter), DisplayMode::digital);
    EXPECT_EQ(memory.modeFor("demo-ammeter-0"), DisplayMode::trend);
    EXPECT_TRUE(store->writes.empty());
}

}  // namespace
}  // namespace quorvel
