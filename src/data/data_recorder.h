#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/event_loop.h"
#include "base/observable.h"
#include "base/task.h"
#include "data/export/csv_text.h"
#include "data/export/file_writer.h"
#include "data/export/path_service.h"
#include "data/lessons/lesson_store.h"
#include "domain/models/snapshot_entry.h"
#include "domain/models/snapshot_record.h"

namespace quorvel {

// The snapshot rows of the current lesson, their columns, and their export as a CSV file. A
// lesson is the rows between two clears. With a lesson store, a row counts (is in records())
// only once the store has committed it; rows are committed one after another in the order
// recorded. Without a store, or once it failed during the lesson, rows live in memory only, and
// the store is tried again at the next lesson. Notifies after each row that counts, after a
// failure of the store and after clearing a non-empty recorder.
class DataRecorder final : public Observable {
public:
    static constexpr std::size_t maxRecords = 5000;

    // `loop` gives the time of an export's file name; `paths` the folder it is saved in; `files`
    // writes it; `lessons`, when given, keeps the rows on disk and must outlive the recorder.
    DataRecorder(const EventLoop& loop, const PathService& paths, FileWriter& files,
                 LessonStore* lessons = nullptr);
    DataRecorder(const DataRecorder&) = delete;
    DataRecorder& operator=(const DataRecorder&) = delete;
    ~DataRecorder() override;

    // Takes a row unless maxRecords rows are taken already; returns whether it did. The row is in
    // records() once stored: at once without a store.
    bool addSnapshot(SnapshotRecord record);

    // Oldest first; valid until the next change.
    [[nodiscard]] const std::vector<SnapshotRecord>& records() const noexcept { return records_; }
    [[nodiscard]] bool isEmpty() const noexcept { return records_.empty(); }
    // The rows taken: those in records() and those still being stored.
    [[nodiscard]] std::size_t rowCount() const noexcept {
        return records_.size() + pending_.size();
    }

    // Whether the rows of this lesson are being saved: there is a store and it has not failed.
    [[nodiscard]] bool isSaving() const noexcept { return lessons_ != nullptr && !saveFailure_; }
    // Why the rows of this lesson are not being saved, once the store failed.
    [[nodiscard]] const std::optional<std::string>& saveFailure() const noexcept {
        return saveFailure_;
    }
    // The store the rows go to, if any: for the list of earlier lessons.
    [[nodiscard]] LessonStore* lessonStore() const noexcept { return lessons_; }
    // The stored lesson the rows belong to, once its first row was stored or it was restored.
    [[nodiscard]] std::optional<LessonId> lesson() const noexcept { return lesson_; }

    // Makes a stored lesson's rows the current ones, so that new rows continue it. Does nothing
    // and returns false unless the recorder has no rows.
    bool restore(LessonId lesson, std::vector<SnapshotRecord> rows);

    // A recorder of its own for a stored lesson's rows, to show and export them as this one
    // does: the same folders and writer, and its exports mark that lesson exported.
    [[nodiscard]] std::unique_ptr<DataRecorder> recorderFor(LessonId lesson,
                                                            std::vector<SnapshotRecord> rows) const;

    // The newest stored lesson that was neither cleared nor exported after its last row, to
    // offer back at start; nothing without a store or when it cannot be read.
    [[nodiscard]] Task<std::optional<LessonSummary>> unfinishedLesson();
    // Reads a stored lesson and restores it; false when it cannot be read or the recorder has
    // rows by then.
    [[nodiscard]] Task<bool> restoreLesson(LessonId lesson);
    // The offer of a lesson was declined: it stays in the history and is not offered again.
    void discardLesson(LessonId lesson);

    // One entry per column key in the order the keys were first met, oldest row first: each is
    // the entry of the column's first appearance, so labels and units come from the oldest row.
    [[nodiscard]] const std::vector<SnapshotEntry>& columns() const noexcept { return columns_; }

    // Starts a new lesson: the rows go, the stored lesson stays in the history.
    void clear();

    [[nodiscard]] std::string buildCsv(const ColumnLabeler& labelFor,
                                       std::string_view timeHeader) const;

    // Saves every row as "<prefix>_<local time>.csv" and completes with the file's path, or with
    // nothing when there are no rows. The text is fixed when the export starts: rows recorded
    // while it is saved are not in the file. Saving failures propagate; the rows stay. Exports
    // are written in the order they start. A saved file marks the stored lesson exported.
    [[nodiscard]] Task<std::optional<std::filesystem::path>> exportCsv(std::string prefix,
                                                                       ColumnLabeler labelFor,
                                                                       std::string timeHeader);

    // Saves another export of the rows (a chart's picture) as "<prefix>_<local time>.<extension>"
    // in the folder CSV exports go to, and completes with the file's path. Saving failures
    // propagate.
    [[nodiscard]] Task<std::filesystem::path> exportFile(std::string prefix, std::string extension,
                                                         std::string content);
    // The same for an export whose bytes take long to make: `make` runs where the file is
    // written, off the event loop, and its failure propagates.
    [[nodiscard]] Task<std::filesystem::path> exportFile(std::string prefix, std::string extension,
                                                         FileWriter::MakeContent make);

private:
    void keep(SnapshotRecord record);
    // Commits the waiting rows one after another; ends when none waits, when the recorder was
    // cleared (`generation` is then stale) or destroyed, or when the store fails.
    Task<void> commitPending(std::shared_ptr<const bool> alive, std::uint64_t generation);

    const EventLoop& loop_;
    const PathService& paths_;
    FileWriter& files_;
    LessonStore* lessons_;
    std::vector<SnapshotRecord> records_;
    // Taken, not yet committed, oldest first.
    std::deque<SnapshotRecord> pending_;
    bool committing_ = false;
    std::optional<LessonId> lesson_;
    std::optional<std::string> saveFailure_;
    // Counts the clears, so that a commit that ends after one leaves the new lesson alone.
    std::uint64_t generation_ = 0;
    // False once the recorder is gone, for commits that end after it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Kept up to date as rows arrive, so that screens can ask for them on every rebuild.
    std::vector<SnapshotEntry> columns_;
    std::unordered_set<std::string> columnKeys_;
};

}  // namespace quorvel
