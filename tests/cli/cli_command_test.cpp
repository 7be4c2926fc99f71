/*
 * Drives the command line through runCapturing and checks exit status and captured text for
 * requests that go to no particular command: help, no arguments, the version and an unknown name.
 * Output and error text are captured separately, so a test can tell which stream a message went
 * to.
 */
#include "cli/cli_command.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cli_run.h"

namespace quorvel::cli {
namespace {

CliRun run(const std::vector<std::string>& arguments) {
    return runCapturing(arguments);
}

TEST(CliCommand, HelpListsEveryCommandAndExitsZero) {
    const auto result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Usage: quorvel-cli"), std::string::npos);
    // Walks the command table itself, so a command added there is checked here without editing
    // this test.
    for (const auto& command : cliCommands()) {
        EXPECT_NE(result.out.find(command.usage), std::string::npos) << command.name;
    }
}

TEST(CliCommand, NoArgumentsPrintsHelpAndFails) {
    const auto result = run({});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("Usage:"), std::string::npos);
}

TEST(CliCommand, VersionPrintsProgramAndVersion) {
    const auto result = run({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("quorvel-cli ") + QUORVEL_TEST_VERSION + "\n");
}

TEST(CliCommand, UnknownCommandFailsWithAHint) {
    const auto result = run({"frobnicate"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quorvel-cli: unknown command 'frobnicate'\nTry 'quorvel-cli --help'.\n");
}

}  // namespace
}  // namespace quorvel::cli
