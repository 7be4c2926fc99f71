/*
 * Runs the scheme command with different seed colours and checks the JSON it prints, or the error
 * text when the arguments are bad. Successful output is parsed back and compared with the role
 * tables and with fixed colours. Failures must leave standard output empty, so that a consumer of
 * the JSON gets no partial text.
 */
#include "cli/scheme_command.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/json_value.h"
#include "ui/logic/color/color_role.h"
#include "ui/logic/color/material_dynamic_colors.h"

namespace quorvel::cli {
namespace {

using test_support::JsonValue;

CliRun runScheme(std::vector<std::string> arguments) {
    // The subcommand name goes first, so the cases list just what follows it.
    arguments.insert(arguments.begin(), "scheme");
    return runCapturing(arguments);
}

TEST(SchemeCommand, PrintsEveryRoleOnceInOrderAsRgbHex) {
    const CliRun result = runScheme({"0xFFD84315"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The parsed object is indexed by position, which lets the loop check the order of the keys as
    // well as their names. With equal sizes, a missing or repeated role would shift or replace a
    // name and fail.
    const JsonValue::Object roles = test_support::parseJson(result.out).object();
    ASSERT_EQ(roles.size(), color::colorRoleCount);
    // regex_match must cover the whole string, so lower-case digits or an added alpha pair would
    // fail.
    const std::regex rgbHex("#[0-9A-F]{6}");
    for (std::size_t i = 0; i < roles.size(); ++i) {
        EXPECT_EQ(roles[i].first, color::roleName(color::allColorRoles[i]));
        EXPECT_TRUE(std::regex_match(roles[i].second.string(), rgbHex)) << roles[i].first;
    }
}

TEST(SchemeCommand, DarkSelectsTheDarkScheme) {
    // Values of the reference library for the orange-red accent.
    struct Case {
        std::vector<std::string> arguments;
        const char* primary;
        const char* onPrimary;
        const char* inversePrimary;
    };
    // The last two cases differ in argument order alone and expect the same colours, so the option
    // may stand before or after the seed.
    const std::vector<Case> cases{
        {{"0xFFD84315"}, "#AD2C00", "#FFFFFF", "#FFB5A0"},
        {{"0xFFD84315", "--dark"}, "#FFB5A0", "#601400", "#B12D00"},
        {{"--dark", "0xFFD84315"}, "#FFB5A0", "#601400", "#B12D00"},
    };
    for (const Case& c : cases) {
        const CliRun result = runScheme(c.arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        const JsonValue scheme = test_support::parseJson(result.out);
        EXPECT_EQ(scheme["primary"].string(), c.primary);
        EXPECT_EQ(scheme["onPrimary"].string(), c.onPrimary);
        EXPECT_EQ(scheme["inversePrimary"].string(), c.inversePrimary);
    }
}

TEST(SchemeCommand, AcceptsHexWithAlphaHashRgbAndDecimal) {
    const std::string expected = runScheme({"0xFFD84315"}).out;
    // All five spell the same RGB value: 4292363029 is 0xFFD84315 in decimal, and the alpha byte
    // 00 in the last one makes no difference to the scheme.
    for (const char* seed : {"0XffD84315", "#D84315", "#d84315", "4292363029", "0x00D84315"}) {
        EXPECT_EQ(runScheme({seed}).out, expected) << seed;
    }
}

TEST(SchemeCommand, RejectsBadArgumentsWithAMessageAndStatusOne) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The hex cases miss the accepted digit counts: six or nine after 0x instead of eight, five
    // after # instead of six. 4294967296 is 2^32, one more than 32 bits hold, and the 23-digit
    // number overflows 64 bits too.
    const std::vector<Case> cases{
        {{}, "missing colour"},
        {{"--dark"}, "missing colour"},
        {{"red"}, "'red' is not a colour"},
        {{""}, "'' is not a colour"},
        {{"0xD84315"}, "'0xD84315' is not a colour"},
        {{"0x1FFD84315"}, "'0x1FFD84315' is not a colour"},
        {{"#D8431"}, "'#D8431' is not a colour"},
        {{"#GG4315"}, "'#GG4315' is not a colour"},
        {{"4294967296"}, "'4294967296' is not a colour"},
        {{"99999999999999999999999"}, "is not a colour"},
        {{"12.5"}, "'12.5' is not a colour"},
        {{"0xFFD84315", "--light"}, "unknown option '--light'"},
        {{"0xFFD84315", "#000000"}, "expected one colour"},
    };
    for (const Case& c : cases) {
        const CliRun result = runScheme(c.arguments);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("quorvel-cli scheme: ")) << result.err;
        // The message is searched for, not compared whole, because the prefix and the usage text
        // surround it.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Usage: quorvel-cli scheme ARGB [--dark]"), std::string::npos);
    }
}

}  // namespace
}  // namespace quorvel::cli
