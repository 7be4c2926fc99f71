/*
 * Wraps each blocking database call in a piece of work for the queue and waits for it. The
 * closures capture the shared database and their arguments by value and not the store itself, so a
 * queued piece needs nothing from the store when it runs. What the database throws comes back
 * through the awaited task.
 */
#include "data/lessons/lesson_store.h"

#include <utility>

namespace quorvel {

LessonStore::LessonStore(std::shared_ptr<LessonDatabase> database, LessonWorkQueue& work)
    : database_(std::move(database)), work_(work) {}

// Each result lives in a shared holder: the work may still run after its awaiter was abandoned.
Task<LessonId> LessonStore::startLesson(std::chrono::system_clock::time_point started) {
    auto id = std::make_shared<LessonId>();
    Task<void> running =
        work_.run([database = database_, id, started] { *id = database->startLesson(started); });
    co_await running;
    co_return *id;
}

Task<void> LessonStore::appendRow(LessonId lesson, std::size_t index, SnapshotRecord row) {
    // The closure owns the row while appendRow() reads it by reference. A reference to the
    // parameter would dangle if this coroutine were destroyed before the work ran.
    Task<void> running = work_.run([database = database_, lesson, index, row = std::move(row)] {
        database->appendRow(lesson, index, row);
    });
    co_await running;
}

Task<void> LessonStore::markExported(LessonId lesson, std::size_t rows) {
    Task<void> running =
        work_.run([database = database_, lesson, rows] { database->markExported(lesson, rows); });
    co_await running;
}

Task<void> LessonStore::closeLesson(LessonId lesson) {
    Task<void> running =
        work_.run([database = database_, lesson] { database->closeLesson(lesson); });
    co_await running;
}

Task<std::vector<LessonSummary>> LessonStore::lessons() {
    auto found = std::make_shared<std::vector<LessonSummary>>();
    Task<void> running = work_.run([database = database_, found] { *found = database->lessons(); });
    co_await running;
    // The work has finished by now, so the list can be moved out of the holder instead of copied.
    co_return std::move(*found);
}

Task<std::vector<SnapshotRecord>> LessonStore::rows(LessonId lesson) {
    auto found = std::make_shared<std::vector<SnapshotRecord>>();
    Task<void> running =
        work_.run([database = database_, lesson, found] { *found = database->rows(lesson); });
    co_await running;
    co_return std::move(*found);
}

Task<void> LessonStore::deleteLesson(LessonId lesson) {
    Task<void> running =
        work_.run([database = database_, lesson] { database->deleteLesson(lesson); });
    co_await running;
}

}  // namespace quorvel
