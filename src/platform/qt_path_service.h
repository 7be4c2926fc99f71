#pragma once

#include "data/export/path_service.h"

namespace quorvel {

// The user's folders as the desktop reports them (QStandardPaths).
class QtPathService final : public PathService {
public:
    [[nodiscard]] std::optional<std::filesystem::path> downloadsDirectory() const override;
    [[nodiscard]] std::filesystem::path documentsDirectory() const override;
    // The lessons' database in the per-user application data folder
    // (~/.local/share/Pelzar/Quorvel, %APPDATA%\Pelzar\Quorvel); nothing when there is none.
    [[nodiscard]] std::optional<std::filesystem::path> lessonDatabase() const;
};

}  // namespace quorvel
