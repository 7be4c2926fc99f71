#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/export/path_service.h"

namespace quorvel {

// prefix_YYYYMMDD_HHMMSS.csv in local time: "teaching-records_20250307_090503.csv".
[[nodiscard]] std::string csvFileName(std::chrono::system_clock::time_point time,
                                      std::string_view prefix);

// The same name for another kind of export: prefix_YYYYMMDD_HHMMSS.<extension>.
[[nodiscard]] std::string exportFileName(std::chrono::system_clock::time_point time,
                                         std::string_view prefix, std::string_view extension);

// Where an export named `fileName` (UTF-8) goes: into the downloads folder, or into the documents
// folder when there is none. Throws FileSaveException when neither folder is known.
[[nodiscard]] std::filesystem::path exportPath(const PathService& paths, std::string_view fileName);

}  // namespace quorvel
