/*
 * Passes the process's arguments and standard streams to runCli and returns its result as the exit
 * status; Windows takes the arguments from its own helper instead of argv.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_command.h"

#ifdef _WIN32
#include "cli/win32/command_line.h"
#include "cli/win32/console_output.h"
#endif

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
    const quorvel::cli::win32::ConsoleOutput console;
    const std::vector<std::string> arguments = quorvel::cli::win32::commandLineArguments();
#else
    const std::vector<std::string> arguments(argv + 1, argv + argc);
#endif
    return quorvel::cli::runCli(arguments, {std::cout, std::cerr});
}
