#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel {

// Paths meet texts as UTF-8 on every platform; a plain std::string would be read in the Windows
// code page and mangle Chinese file names.
[[nodiscard]] std::filesystem::path pathFromUtf8(std::string_view text);
[[nodiscard]] std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace quorvel
