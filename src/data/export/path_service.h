#pragma once

#include <filesystem>
#include <optional>

namespace quorvel {

// Where the user's files go; served by the platform (QStandardPaths in the application, a plain
// folder in the CLI and in tests).
class PathService {
public:
    PathService() = default;
    PathService(const PathService&) = delete;
    PathService& operator=(const PathService&) = delete;
    virtual ~PathService() = default;

    // The user's downloads folder, or nothing when the platform knows none.
    [[nodiscard]] virtual std::optional<std::filesystem::path> downloadsDirectory() const = 0;
    // The application's documents folder: the fallback when there is no downloads folder.
    [[nodiscard]] virtual std::filesystem::path documentsDirectory() const = 0;
};

}  // namespace quorvel
