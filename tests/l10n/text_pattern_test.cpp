/*
 * Checks that patterns with numbered places in braces are filled by position, that fitsValues
 * tells whether a pattern suits a number of values, and that a CountPattern picks its wording by
 * the count. The patterns are constexpr, so they are built at compile time and only the filling
 * happens while the test runs.
 */
#include "l10n/text_pattern.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "l10n/count_pattern.h"

namespace quorvel {
namespace {

TEST(TextPattern, PutsEachValueInItsPlaces) {
    constexpr TextPattern<std::string_view, std::size_t, std::size_t> rows = "第 {1}–{2} 行 {0}";
    EXPECT_EQ(rows("·", 1, 20), "第 1–20 行 ·");
    // The number is the largest 64-bit std::size_t, so all twenty of its digits have to be
    // written.
    EXPECT_EQ(rows("", 0, 18446744073709551615U), "第 0–18446744073709551615 行 ");

    constexpr TextPattern<std::string_view> twice = "{0}{0}";
    EXPECT_EQ(twice("ab"), "abab");
    EXPECT_EQ(twice(""), "");
}

TEST(TextPattern, ValuesGoInAsTheyAre) {
    // A value that looks like a place is not filled again.
    constexpr TextPattern<std::string_view, std::string_view> pair = "{0} ~ {1}";
    EXPECT_EQ(pair("{1}", "{0}"), "{1} ~ {0}");
    EXPECT_EQ(pair(R"(C:\a{b}.csv)", "电压表 2"), R"(C:\a{b}.csv ~ 电压表 2)");
}

TEST(TextPattern, FitsOnlyPatternsWithAPlaceForEveryValueAndNothingElseInBraces) {
    struct Case {
        std::string_view pattern;
        std::size_t values;
        bool fits;
    };
    // Ten values are the most that a single digit can number. "{/}" is there because '/' comes
    // just before '0' in ASCII: a check with only an upper bound would take it for a digit.
    constexpr auto cases = std::to_array<Case>({
        {"{0}", 1, true},
        {"a {1} b {0}", 2, true},
        {"{0}{0}", 1, true},
        {"{9}{8}{7}{6}{5}{4}{3}{2}{1}{0}", 10, true},
        {"", 1, false},
        {"a {0}", 2, false},
        {"{1}", 1, false},
        {"{0} {", 1, false},
        {"{0} }", 1, false},
        {"{00}", 1, false},
        {"{a}", 1, false},
        {"{ 0}", 1, false},
        {"{0", 1, false},
        {"{/}", 1, false},
    });
    for (const Case& c : cases) {
        EXPECT_EQ(fitsValues(c.pattern, c.values), c.fits) << c.pattern;
    }
}

TEST(CountPattern, TakesTheFormForOneOnlyForOne) {
    constexpr CountPattern points{"{0} point", "{0} points"};
    constexpr CountPattern chinesePoints = "{0} 个点";
    // 0 and 21 guard the rule that only exactly 1 is singular: 21 ends in a 1 and still gives "21
    // points".
    for (const std::size_t count : {0U, 1U, 2U, 21U}) {
        EXPECT_EQ(points(count), std::to_string(count) + (count == 1 ? " point" : " points"));
        EXPECT_EQ(chinesePoints(count), std::to_string(count) + " 个点");
    }
}

}  // namespace
}  // namespace quorvel
