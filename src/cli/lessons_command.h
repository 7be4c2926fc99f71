#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "cli/cli_command.h"

namespace quorvel::cli {

// `lessons [export ID --csv PATH] [--store PATH]`: lists the stored lessons, or writes one as
// the record sheet's CSV.
extern const CliCommand lessonsCommand;

// The command with the database it reads when no --store is given chosen by the caller.
int runLessons(std::span<const std::string> arguments, CliOutput output,
               const std::optional<std::filesystem::path>& defaultStore);

}  // namespace quorvel::cli
