/*
 * Opens nothing and returns null, which callers must check for.
 */
#include "cli/lesson_database_opener.h"

namespace quorvel::cli {

std::shared_ptr<LessonDatabase> openLessonDatabase(const std::filesystem::path&) {
    return nullptr;
}

}  // namespace quorvel::cli
