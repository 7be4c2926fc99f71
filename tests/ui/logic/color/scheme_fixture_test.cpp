/*
 * Compares the fidelity scheme with reference values read from a JSON file. The first two tests
 * establish that role names, their order and the required seeds agree; the other two walk the
 * entries the file holds and compare seed coordinates and role colours. All of them share one
 * parsed document, so they do not depend on the order in which they run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/json_value.h"
#include "ui/logic/color/color_role.h"
#include "ui/logic/color/material_dynamic_colors.h"
#include "ui/logic/color/scheme_fidelity.h"

// The fixture holds every role of the fidelity scheme, light and dark, for a list of seeds, as
// computed by the reference library (tools/color-fixture).
namespace quorvel::color {
namespace {

using test_support::JsonValue;

// Parsed on the first call and kept until the program ends, so callers may hold references into
// it. The path comes from the QUORVEL_COLOR_FIXTURE macro, which the build has to define.
const JsonValue& fixture() {
    static const JsonValue document = [] {
        std::ifstream file(QUORVEL_COLOR_FIXTURE);
        std::ostringstream text;
        text << file.rdbuf();
        return test_support::parseJson(text.str());
    }();
    return document;
}

// Skips the given number of leading characters and reads the rest as hexadecimal: 2 for seeds, 1
// for role colours. std::stoul throws when no digits follow, which fails the test that asked.
Argb parseHex(const std::string& text, std::size_t prefix) {
    return static_cast<Argb>(std::stoul(text.substr(prefix), nullptr, 16));
}

// For failure messages only; leading zeros are not printed, so 0x0000FF appears as FF.
std::string describe(Argb argb) {
    std::ostringstream text;
    text << std::hex << std::uppercase << argb;
    return text.str();
}

TEST(SchemeFixture, RolesAreTheReferenceRolesInTheSameOrder) {
    std::vector<std::string> expected;
    for (const JsonValue& name : fixture()["roles"].array()) {
        expected.push_back(name.string());
    }
    std::vector<std::string> actual;
    actual.reserve(colorRoleCount);
    for (const ColorRole role : allColorRoles) {
        actual.emplace_back(roleName(role));
    }
    // Comparing whole lists catches a missing, an extra and a reordered role alike. The names also
    // serve as keys for the colours in the last test.
    EXPECT_EQ(actual, expected);
}

// The tests below check only the entries that are present, so a seed dropped from the file would
// go unnoticed without this one. It asks for 16 seeds in two brightnesses, 32 entries; further
// ones are allowed.
TEST(SchemeFixture, CoversTheAccentsAndTheExtremesInBothBrightnesses) {
    const std::vector<Argb> required{0xFFD84315, 0xFF3B82F6, 0xFF0EA5E9, 0xFF0D9488,
                                     0xFF16A34A, 0xFFEAB308, 0xFFD97706, 0xFFE11D48,
                                     0xFFEC4899, 0xFF7C3AED, 0xFF4F46E5, 0xFF475569,
                                     0xFF000000, 0xFFFFFFFF, 0xFF808080, 0xFF00FF00};
    for (const bool dark : {false, true}) {
        for (const Argb seed : required) {
            const auto& schemes = fixture()["schemes"].array();
            const bool found = std::ranges::any_of(schemes, [&](const JsonValue& scheme) {
                return parseHex(scheme["seed"].string(), 2) == seed &&
                       scheme["dark"].boolean() == dark;
            });
            EXPECT_TRUE(found) << describe(seed) << (dark ? " dark" : " light");
        }
    }
}

TEST(SchemeFixture, SeedHctMatchesTheReference) {
    for (const JsonValue& scheme : fixture()["schemes"].array()) {
        const Hct hct = Hct::fromArgb(parseHex(scheme["seed"].string(), 2));
        // Stored in the order hue, chroma, tone.
        const auto& expected = scheme["hct"].array();
        SCOPED_TRACE(scheme["seed"].string());
        EXPECT_NEAR(hct.hue(), expected[0].number(), 1e-6);
        EXPECT_NEAR(hct.chroma(), expected[1].number(), 1e-6);
        EXPECT_NEAR(hct.tone(), expected[2].number(), 1e-6);
    }
}

TEST(SchemeFixture, EveryRoleMatchesTheReferenceWithinOnePerChannel) {
    const auto& schemes = fixture()["schemes"].array();
    // With no entries the loop would pass without checking anything.
    ASSERT_FALSE(schemes.empty());
    for (const JsonValue& entry : schemes) {
        const std::string& seedText = entry["seed"].string();
        const bool dark = entry["dark"].boolean();
        const DynamicScheme scheme = schemeFidelity(Hct::fromArgb(parseHex(seedText, 2)), dark);
        for (const ColorRole role : allColorRoles) {
            const Argb expected = parseHex(entry["colors"][roleName(role)].string(), 1);
            const Argb actual = scheme.argb(role);
            // Compares one channel, picked by its shift: 0x7F against 0x80 passes, against 0x81
            // fails. The casts to int matter, because an unsigned difference would wrap around
            // instead of going negative.
            const auto channelsClose = [&](int shift) {
                const int a = static_cast<int>((expected >> shift) & 0xFFU);
                const int b = static_cast<int>((actual >> shift) & 0xFFU);
                return std::abs(a - b) <= 1;
            };
            // Red, green and blue may each be off by one, but alpha has to be exactly opaque; the
            // alpha of the expected value is not looked at.
            EXPECT_TRUE(channelsClose(16) && channelsClose(8) && channelsClose(0) &&
                        (actual >> 24) == 0xFFU)
                << seedText << (dark ? " dark " : " light ") << roleName(role) << ": expected "
                << describe(expected & 0xFFFFFFU) << ", got " << describe(actual);
        }
    }
}

}  // namespace
}  // namespace quorvel::color
