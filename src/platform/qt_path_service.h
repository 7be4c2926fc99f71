#pragma once

#include "data/export/path_service.h"

namespace quorvel {

// The user's folders as the desktop reports them (QStandardPaths).
class QtPathService final : public PathService {
public:
    [[nodiscard]] std::optional<std::filesystem::path> downloadsDirectory() const override;
    [[nodiscard]] std::filesystem::path documentsDirectory() const override;
};

}  // namespace quorvel
