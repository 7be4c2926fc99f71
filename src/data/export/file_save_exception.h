#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorvel {

// A file could not be saved. `what()` is the complete Chinese sentence the user sees, naming the
// file; `path` is that file, or empty when no folder was found to put it in.
class FileSaveException : public std::runtime_error {
public:
    FileSaveException(const std::string& message, std::filesystem::path path)
        : std::runtime_error(message), path_(std::move(path)) {}

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace quorvel
