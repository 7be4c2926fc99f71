#pragma once

#include "data/export/file_writer.h"

namespace quorvel {

// Writes within the call: for the console programs and the tests, which have no screen to keep
// moving while a file is written.
class InlineFileWriter final : public FileWriter {
public:
    [[nodiscard]] Task<void> write(std::filesystem::path path, std::string content) override;
    [[nodiscard]] Task<void> writeMade(std::filesystem::path path, MakeContent make) override;
};

}  // namespace quorvel
