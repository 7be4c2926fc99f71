#pragma once

#include <string>
#include <string_view>

namespace quorvel::cli::win32 {

// Windows speaks UTF-16 and the core UTF-8; these convert at the boundary. Text that is not valid
// UTF-16 gives an empty string, as Windows cannot say what it meant; invalid UTF-8 bytes become
// U+FFFD.
[[nodiscard]] std::string utf8FromWide(std::wstring_view text);
[[nodiscard]] std::wstring wideFromUtf8(std::string_view text);

}  // namespace quorvel::cli::win32
