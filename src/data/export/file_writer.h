#pragma once

#include <filesystem>
#include <functional>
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

    // Makes an export's bytes; touches nothing but what it holds, so it may run on any thread.
    using MakeContent = std::function<std::string()>;

    // Writes `content` to `path` as writeTextFile() does and fails with its FileSaveException.
    [[nodiscard]] virtual Task<void> write(std::filesystem::path path, std::string content) = 0;
    // Makes the bytes where they are written, then writes them as write() does: a document that
    // takes long to make (a lab sheet of thousands of rows) is made off the event loop. A
    // failure to make them fails the write.
    [[nodiscard]] virtual Task<void> writeMade(std::filesystem::path path, MakeContent make) = 0;
};

}  // namespace quorvel
