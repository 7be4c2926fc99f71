#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/lessons/lesson_database.h"

namespace quorvel {

// Lessons kept in memory, with faults on request: every call fails with `failure` while it is
// set, and `failAfterRows` lets that many more rows in before the failure is set (a disk that
// fills midway).
class MemoryLessonDatabase final : public LessonDatabase {
public:
    struct Lesson {
        std::chrono::system_clock::time_point started;
        std::vector<SnapshotRecord> rows;
        bool closed = false;
        std::size_t exportedRows = 0;
    };

    LessonId startLesson(std::chrono::system_clock::time_point started) override;
    void appendRow(LessonId lesson, std::size_t index, const SnapshotRecord& row) override;
    void markExported(LessonId lesson, std::size_t rows) override;
    void closeLesson(LessonId lesson) override;
    [[nodiscard]] std::vector<LessonSummary> lessons() override;
    [[nodiscard]] std::vector<SnapshotRecord> rows(LessonId lesson) override;
    void deleteLesson(LessonId lesson) override;

    std::map<LessonId, Lesson> stored;
    std::optional<std::string> failure;
    std::optional<std::size_t> failAfterRows;
    std::string failureAfterRows = "磁盘已满";
    std::size_t calls = 0;

private:
    void enter();
    LessonId nextId_ = 1;
};

}  // namespace quorvel
