#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "base/task.h"
#include "data/lessons/lesson_database.h"
#include "data/lessons/lesson_work_queue.h"

namespace quorvel {

// The lessons on disk for the event loop: each call runs the database's blocking call on the
// work queue, in the order asked, and fails with its LessonStoreException. The database stays
// alive until the last piece of work that uses it has run.
class LessonStore {
public:
    LessonStore(std::shared_ptr<LessonDatabase> database, LessonWorkQueue& work);

    [[nodiscard]] Task<LessonId> startLesson(std::chrono::system_clock::time_point started);
    // The row is copied: the recorder may change while it is written.
    [[nodiscard]] Task<void> appendRow(LessonId lesson, std::size_t index, SnapshotRecord row);
    [[nodiscard]] Task<void> markExported(LessonId lesson, std::size_t rows);
    [[nodiscard]] Task<void> closeLesson(LessonId lesson);
    [[nodiscard]] Task<std::vector<LessonSummary>> lessons();
    [[nodiscard]] Task<std::vector<SnapshotRecord>> rows(LessonId lesson);
    [[nodiscard]] Task<void> deleteLesson(LessonId lesson);

private:
    std::shared_ptr<LessonDatabase> database_;
    LessonWorkQueue& work_;
};

}  // namespace quorvel
