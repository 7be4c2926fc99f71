#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// The streams a command writes to, so that tests can capture them.
struct CliOutput {
    std::ostream& out;
    std::ostream& err;
};

// One `quorvel-cli` command: its name, its help text and what it does with the arguments that
// follow its name. `run` returns the process exit status.
struct CliCommand {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    int (*run)(std::span<const std::string> arguments, CliOutput output);
};

// Every command the program knows, in the order `--help` lists them.
std::span<const CliCommand> cliCommands();

// Runs the program on its arguments (without the program name).
int runCli(std::span<const std::string> arguments, CliOutput output);

}  // namespace quorvel::cli
