#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "data/lessons/lesson_summary.h"
#include "domain/models/snapshot_record.h"

namespace quorvel {

// The lessons kept on disk, as blocking calls: the application runs them on a thread of its own
// (LessonStore), the console tool within the call. Every call opens the database first if it is
// not open, so that a store that failed is tried again by the next call; failures throw
// LessonStoreException and leave what was committed before intact.
class LessonDatabase {
public:
    // Lessons kept beyond this many are deleted, oldest first, when a new one starts.
    static constexpr std::size_t maxLessons = 500;

    LessonDatabase() = default;
    LessonDatabase(const LessonDatabase&) = delete;
    LessonDatabase& operator=(const LessonDatabase&) = delete;
    virtual ~LessonDatabase() = default;

    virtual LessonId startLesson(std::chrono::system_clock::time_point started) = 0;
    // Commits row `index` (0 for the first) of a lesson; when it returns, the row is on disk.
    virtual void appendRow(LessonId lesson, std::size_t index, const SnapshotRecord& row) = 0;
    // The lesson's first `rows` rows have been exported.
    virtual void markExported(LessonId lesson, std::size_t rows) = 0;
    // The lesson was cleared or its offer declined: it stays in the history, never offered back.
    virtual void closeLesson(LessonId lesson) = 0;
    // Newest first.
    [[nodiscard]] virtual std::vector<LessonSummary> lessons() = 0;
    // Oldest first, as recorded; empty for a lesson that is not stored.
    [[nodiscard]] virtual std::vector<SnapshotRecord> rows(LessonId lesson) = 0;
    virtual void deleteLesson(LessonId lesson) = 0;
};

}  // namespace quorvel
