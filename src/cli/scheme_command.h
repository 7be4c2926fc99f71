#pragma once

#include "cli/cli_command.h"

namespace quorvel::cli {

// `scheme ARGB [--dark]`: prints the Material colour scheme generated from a seed colour.
extern const CliCommand schemeCommand;

}  // namespace quorvel::cli
