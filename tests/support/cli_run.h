#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_command.h"

namespace quorvel::cli {

// What one run of the program printed and returned.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun runCapturing(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCli(arguments, {out, err});
    return {status, out.str(), err.str()};
}

}  // namespace quorvel::cli
