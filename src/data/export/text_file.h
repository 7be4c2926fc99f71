#pragma once

#include <filesystem>
#include <string_view>

namespace quorvel {

// Writes `content` byte for byte (no line-end translation) to `path`, creating the file or
// replacing one of that name, and flushes it before returning. Throws FileSaveException naming
// the path when the file cannot be opened, written or flushed.
void writeTextFile(const std::filesystem::path& path, std::string_view content);

}  // namespace quorvel
