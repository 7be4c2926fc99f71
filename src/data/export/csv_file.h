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

// Saves `content` as `fileName` (UTF-8) in the downloads folder, or in the documents folder when
// there is none, replacing a file of that name; returns the full path. Throws FileSaveException
// when neither folder is known or the file cannot be written.
std::filesystem::path saveCsvFile(const PathService& paths, std::string_view fileName,
                                  std::string_view content);

// Saves any export's bytes the way saveCsvFile does, in the same folder.
std::filesystem::path saveExportFile(const PathService& paths, std::string_view fileName,
                                     std::string_view content);

}  // namespace quorvel
