#pragma once

#include "cli/cli_command.h"

namespace quorvel::cli {

// `decode HEX...`: decodes each argument as one whole frame.
[[nodiscard]] CliCommand decodeCommand();

}  // namespace quorvel::cli
