#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "data/export/path_service.h"

namespace quorvel {

// Folders chosen by the test; `onLookup` runs whenever the downloads folder is asked for, so a
// test can act while an export looks its folder up.
class FakePathService final : public PathService {
public:
    std::optional<std::filesystem::path> downloads;
    std::filesystem::path documents;
    std::function<void()> onLookup;

    [[nodiscard]] std::optional<std::filesystem::path> downloadsDirectory() const override {
        if (onLookup) {
            onLookup();
        }
        return downloads;
    }
    [[nodiscard]] std::filesystem::path documentsDirectory() const override { return documents; }
};

}  // namespace quorvel
