#pragma once

#include <string>
#include <vector>

namespace quorvel::cli::win32 {

// The program's arguments (without the program itself) as UTF-8, split by Windows' rules from the
// UTF-16 command line: `argv` holds them in the ANSI code page, which loses every character it
// lacks, such as Chinese folder names on an English system. An argument that is not valid UTF-16
// becomes empty.
[[nodiscard]] std::vector<std::string> commandLineArguments();

}  // namespace quorvel::cli::win32
