#pragma once

#include "cli/cli_command.h"

namespace quorvel::cli {

// `parse HEX...`: feeds the arguments as received chunks through one stream parser and
// reassembler.
[[nodiscard]] CliCommand parseCommand();

}  // namespace quorvel::cli
