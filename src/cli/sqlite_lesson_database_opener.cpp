/*
 * Supplies the SQLite database for a path behind the shared LessonDatabase interface.
 */
#include "cli/lesson_database_opener.h"
#include "storage/sqlite_lesson_database.h"

namespace quorvel::cli {

std::shared_ptr<LessonDatabase> openLessonDatabase(const std::filesystem::path& path) {
    return std::make_shared<SqliteLessonDatabase>(path);
}

}  // namespace quorvel::cli
