/*
 * Picks the command named by the first argument and hands it the arguments that follow. One table
 * feeds both the help text and the lookup, so a command added to it is listed and can be run
 * without further changes. Help and version are answered before the lookup, and the returned
 * number is the process exit status.
 */
#include "cli/cli_command.h"

#include <algorithm>
#include <array>

#include "cli/decode_command.h"
#include "cli/demo_command.h"
#include "cli/lessons_command.h"
#include "cli/parse_command.h"
#include "cli/scheme_command.h"

namespace quorvel::cli {
namespace {

constexpr std::string_view programName = "quorvel-cli";

void printHelp(std::ostream& out) {
    out << "Usage: " << programName << " COMMAND [ARGUMENTS...]\n"
        << "A console tool over Quorvel's core: simulated sensors, recording and the sensor "
           "protocol.\n\n"
        << "Commands:\n";
    for (const auto& command : cliCommands()) {
        out << "  " << command.usage << "\n      " << command.summary << "\n";
    }
    out << "\nOptions:\n"
        << "  --help       show this help and exit\n"
        << "  --version    show the version and exit\n";
}

// The entries are copied during static initialization. demoCommand consists of literals and a
// function address, so it is constant-initialized before this copy is made.
const std::array commands{decodeCommand(), demoCommand, lessonsCommand, parseCommand(),
                          schemeCommand};

}  // namespace

std::span<const CliCommand> cliCommands() {
    return commands;
}

int runCli(std::span<const std::string> arguments, CliOutput output) {
    // A call without arguments prints the same help but returns 1, so a script can tell it from a
    // request for help.
    if (arguments.empty() || arguments.front() == "--help" || arguments.front() == "-h") {
        printHelp(output.out);
        return arguments.empty() ? 1 : 0;
    }
    if (arguments.front() == "--version") {
        output.out << programName << " " << QUORVEL_VERSION << "\n";
        return 0;
    }
    const auto& name = arguments.front();
    const auto commandList = cliCommands();
    const auto command =
        std::ranges::find_if(commandList, [&](const CliCommand& c) { return c.name == name; });
    if (command == commandList.end()) {
        output.err << programName << ": unknown command '" << name << "'\n"
                   << "Try '" << programName << " --help'.\n";
        return 1;
    }
    return command->run(arguments.subspan(1), output);
}

}  // namespace quorvel::cli
