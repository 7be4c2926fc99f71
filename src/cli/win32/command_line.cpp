/*
 * Lets Windows split the process's command line and converts each argument to UTF-8, giving an
 * empty list if the splitting fails.
 */
#include "cli/win32/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include "cli/win32/wide_text.h"

namespace quorvel::cli::win32 {

std::vector<std::string> commandLineArguments() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return {};
    }
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i) {
        utf8.push_back(utf8FromWide(arguments[i]));
    }
    // The pointers and their strings share one block, so it is freed once, after the last
    // conversion.
    LocalFree(arguments);
    return utf8;
}

}  // namespace quorvel::cli::win32
