/*
 * Checks which request the program's arguments make, and the texts for version and help.
 */
#include "runner/command_line.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(CommandLineTest, AnswersHelpAndVersionAndRunsOtherwise) {
    struct Case {
        QStringList arguments;
        CommandLineRequest request;
    };
    // Options match only as whole arguments, so --helper runs the program. When both options are
    // given, the first one decides: --version before --help asks for the version.
    const Case cases[] = {
        {{}, CommandLineRequest::run},
        {{"--help"}, CommandLineRequest::help},
        {{"-h"}, CommandLineRequest::help},
        {{"--version"}, CommandLineRequest::version},
        {{"-v"}, CommandLineRequest::version},
        {{"--version", "--help"}, CommandLineRequest::version},
        // Left to Qt and the application.
        {{"-platform", "xcb", "lesson.csv"}, CommandLineRequest::run},
        {{"--helper"}, CommandLineRequest::run},
    };
    for (const Case& c : cases) {
        // The joined arguments identify a failing case; for the empty list that text is empty.
        EXPECT_EQ(commandLineRequest(c.arguments), c.request)
            << c.arguments.join(' ').toStdString();
    }
}

TEST(CommandLineTest, VersionIsTheProgramsVersionRecord) {
    // The text ends with its own line break, so it can be printed as it is.
    EXPECT_EQ(versionText(), QStringLiteral("Quorvel 1.0.0.1\n"));
    EXPECT_TRUE(helpText().contains(QStringLiteral("--version")));
}

}  // namespace
}  // namespace quorvel
