#pragma once

#include <filesystem>
#include <memory>

#include "data/lessons/lesson_database.h"

namespace quorvel::cli {

// The lessons' database at `path`, opened at its first use; nothing in a build without one
// (the MinGW cross build has no SQLite).
[[nodiscard]] std::shared_ptr<LessonDatabase> openLessonDatabase(const std::filesystem::path& path);

}  // namespace quorvel::cli
