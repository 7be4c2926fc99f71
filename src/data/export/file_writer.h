#pragma once

#include <filesystem>
#include <string>

#include "base/task.h"

namespace quorvel {

// Writes an export's bytes to its file. The application's writer works on a thread of its own,
// so that a slow or network folder never holds up the event loop, and with it the readings; its
// outcome arrives on the loop.
class FileWriter {
public:
    FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    virtual ~FileWriter() = default;

    // Writes `content` to `path` as writeTextFile() does and fails with its FileSaveException.
    [[nodiscard]] virtual Task<void> write(std::filesystem::path path, std::string content) = 0;
};

}  // namespace quorvel
