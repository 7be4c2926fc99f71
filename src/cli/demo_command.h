#pragma once

#include <span>
#include <string>

#include "cli/cli_command.h"
#include "data/export/path_service.h"

namespace quorvel::cli {

// `demo [OPTIONS]`: streams simulated sensors through the repository, records a row at a fixed
// interval and exports the rows as CSV.
extern const CliCommand demoCommand;

// The command with the folders it saves into chosen by the caller.
int runDemo(std::span<const std::string> arguments, CliOutput output, const PathService& paths);

}  // namespace quorvel::cli
