/*
 * Keeps lessons in a map ordered by id, with each operation passing through enter() first, so a
 * call that fails there changes no lesson. Rows go in strictly by index, and the listing is
 * computed from them afresh on each call.
 */
#include "tests/support/memory_lesson_database.h"

#include <algorithm>
#include <stdexcept>

#include "data/lessons/lesson_store_exception.h"

namespace quorvel {

void MemoryLessonDatabase::enter() {
    ++calls;
    if (failure) {
        throw LessonStoreException(*failure);
    }
}

LessonId MemoryLessonDatabase::startLesson(std::chrono::system_clock::time_point started) {
    enter();
    // Ids only grow, so a deleted lesson's id is not handed out again.
    const LessonId id = nextId_++;
    stored[id].started = started;
    return id;
}

void MemoryLessonDatabase::appendRow(LessonId lesson, std::size_t index,
                                     const SnapshotRecord& row) {
    enter();
    if (failAfterRows) {
        // Starting from 2, two rows go in and the third sets `failure`, which then stops later
        // calls in enter(). Clearing `failure` alone is not enough for appends: the count stays at
        // 0 and the next one fails again.
        if (*failAfterRows == 0) {
            failure = failureAfterRows;
            throw LessonStoreException(*failure);
        }
        --*failAfterRows;
    }
    Lesson& found = stored.at(lesson);
    // With three rows stored only index 3 is accepted; a repeat or a gap throws.
    if (index != found.rows.size()) {
        throw std::logic_error("rows out of order");
    }
    found.rows.push_back(row);
}

void MemoryLessonDatabase::markExported(LessonId lesson, std::size_t rows) {
    enter();
    stored.at(lesson).exportedRows = rows;
}

void MemoryLessonDatabase::closeLesson(LessonId lesson) {
    enter();
    stored.at(lesson).closed = true;
}

std::vector<LessonSummary> MemoryLessonDatabase::lessons() {
    enter();
    std::vector<LessonSummary> result;
    for (const auto& [id, lesson] : stored) {
        if (lesson.rows.empty()) {
            continue;
        }
        LessonSummary summary;
        summary.id = id;
        summary.started = lesson.started;
        summary.rows = lesson.rows.size();
        // Five rows with three exported count as unfinished while the lesson is open; closing it
        // or exporting all five ends that.
        summary.unfinished = !lesson.closed && lesson.rows.size() > lesson.exportedRows;
        for (const SnapshotRecord& row : lesson.rows) {
            for (const SnapshotEntry& entry : row.entries) {
                std::string name = entry.sensorName;
                if (entry.alias) {
                    name += " " + std::to_string(*entry.alias);
                }
                // Keeps each name once, in order of first appearance; an alias makes a separate
                // name.
                if (std::ranges::find(summary.sensors, name) == summary.sensors.end()) {
                    summary.sensors.push_back(std::move(name));
                }
            }
        }
        result.push_back(summary);
    }
    // The newest first.
    std::ranges::reverse(result);
    return result;
}

std::vector<SnapshotRecord> MemoryLessonDatabase::rows(LessonId lesson) {
    enter();
    const auto found = stored.find(lesson);
    // An unknown lesson gives no rows, whereas appending to one throws.
    return found == stored.end() ? std::vector<SnapshotRecord>{} : found->second.rows;
}

void MemoryLessonDatabase::deleteLesson(LessonId lesson) {
    enter();
    stored.erase(lesson);
}

}  // namespace quorvel
