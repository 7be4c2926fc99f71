/*
 * Takes in snapshot rows, has the store commit them one by one, and writes them out as files. With
 * a working store a row waits in pending_ until commitPending has stored it and passes it to keep,
 * which adds it to records_ along with its new columns; otherwise addSnapshot calls keep directly.
 * The recorder may be cleared or destroyed while a commit is suspended: generation_ tells of the
 * first and alive_ of the second, and commitPending checks both after each wait before it touches
 * other members.
 */
#include "data/data_recorder.h"

#include <exception>
#include <utility>

#include "data/export/csv_file.h"

namespace quorvel {

DataRecorder::DataRecorder(const EventLoop& loop, const PathService& paths, FileWriter& files,
                           LessonStore* lessons)
    : loop_(loop), paths_(paths), files_(files), lessons_(lessons) {}

// Tasks still suspended hold a share of this flag and read it when they resume.
DataRecorder::~DataRecorder() {
    *alive_ = false;
}

bool DataRecorder::addSnapshot(SnapshotRecord record) {
    // Waiting rows count too: with 4990 committed and 10 waiting, the next one is refused.
    if (rowCount() >= maxRecords) {
        return false;
    }
    if (!isSaving()) {
        keep(std::move(record));
        notifyListeners();
        return true;
    }
    pending_.push_back(std::move(record));
    // One task commits at a time and also picks up rows added while it waits. The flag is set
    // before the start, because a task that finishes at once resets it.
    if (!committing_) {
        committing_ = true;
        startWithoutWaiting(commitPending(alive_, generation_));
    }
    return true;
}

// insert tells whether the key was new, so only its first entry becomes a column: rows with keys
// a, b and then b, c give the columns a, b, c.
void DataRecorder::keep(SnapshotRecord record) {
    for (const SnapshotEntry& entry : record.entries) {
        if (columnKeys_.insert(entry.columnKey()).second) {
            columns_.push_back(entry);
        }
    }
    records_.push_back(std::move(record));
}

// The front row stays in pending_ until its outcome is known, so rowCount() includes it
// throughout. `alive` is taken by value to keep the flag readable after the recorder is gone.
Task<void> DataRecorder::commitPending(std::shared_ptr<const bool> alive,
                                       std::uint64_t generation) {
    while (!pending_.empty()) {
        std::optional<std::string> failure;
        try {
            // A lesson is started in the store with its first row and gets that row's time; a
            // restored lesson already has its ID and is continued.
            if (!lesson_) {
                Task<LessonId> starting = lessons_->startLesson(pending_.front().time);
                const LessonId started = co_await starting;
                // *alive is tested first, because generation_ can no longer be read once the
                // recorder is destroyed.
                if (!*alive || generation != generation_) {
                    co_return;
                }
                lesson_ = started;
            }
            // While saving works, records_ holds just the committed rows, so its size is the new
            // row's index: 0 for the first, 3 after three.
            Task<void> appending = lessons_->appendRow(*lesson_, records_.size(), pending_.front());
            co_await appending;
        } catch (const std::exception& error) {
            // Writes only a local, since the recorder is not known to exist until the check below.
            failure = error.what();
        }
        // A clear has emptied pending_ and may have let a newer task start, so a stale one leaves
        // without touching committing_.
        if (!*alive || generation != generation_) {
            co_return;
        }
        if (failure) {
            // The rows stay in memory; the ones still waiting are not offered to the store.
            saveFailure_ = std::move(failure);
            while (!pending_.empty()) {
                keep(std::move(pending_.front()));
                pending_.pop_front();
            }
        } else {
            keep(std::move(pending_.front()));
            pending_.pop_front();
        }
        notifyListeners();
    }
    committing_ = false;
}

bool DataRecorder::restore(LessonId lesson, std::vector<SnapshotRecord> rows) {
    if (rowCount() > 0) {
        return false;
    }
    // Rows past the limit are cut from the end, so the first 5000 remain.
    if (rows.size() > maxRecords) {
        rows.resize(maxRecords);
    }
    for (SnapshotRecord& row : rows) {
        keep(std::move(row));
    }
    lesson_ = lesson;
    saveFailure_.reset();
    notifyListeners();
    return true;
}

std::unique_ptr<DataRecorder> DataRecorder::recorderFor(LessonId lesson,
                                                        std::vector<SnapshotRecord> rows) const {
    auto recorder = std::make_unique<DataRecorder>(loop_, paths_, files_, lessons_);
    recorder->restore(lesson, std::move(rows));
    return recorder;
}

Task<std::optional<LessonSummary>> DataRecorder::unfinishedLesson() {
    if (lessons_ == nullptr) {
        co_return std::nullopt;
    }
    std::vector<LessonSummary> stored;
    try {
        Task<std::vector<LessonSummary>> listing = lessons_->lessons();
        stored = co_await listing;
    } catch (const std::exception&) {
        // The first row of the lesson tries the store again and says why it fails.
        co_return std::nullopt;
    }
    // Only the first entry is looked at: an unfinished lesson listed behind a finished one is not
    // offered.
    if (stored.empty() || !stored.front().unfinished) {
        co_return std::nullopt;
    }
    co_return stored.front();
}

Task<bool> DataRecorder::restoreLesson(LessonId lesson) {
    if (lessons_ == nullptr) {
        co_return false;
    }
    // A copy in the coroutine's own frame, readable after the wait even if the recorder is gone.
    const std::shared_ptr<const bool> alive = alive_;
    std::vector<SnapshotRecord> rows;
    try {
        Task<std::vector<SnapshotRecord>> reading = lessons_->rows(lesson);
        rows = co_await reading;
    } catch (const std::exception&) {
        co_return false;
    }
    // The order matters: restore is reached only while the recorder exists, and it refuses by
    // itself if rows arrived during the read.
    co_return *alive && !rows.empty() && restore(lesson, std::move(rows));
}

void DataRecorder::discardLesson(LessonId lesson) {
    if (lessons_ != nullptr) {
        startWithoutWaiting(lessons_->closeLesson(lesson));
    }
}

void DataRecorder::clear() {
    // A lesson begun before a save failure is closed too, as its ID is still set.
    if (lesson_) {
        startWithoutWaiting(lessons_->closeLesson(*lesson_));
    }
    lesson_.reset();
    // Makes a suspended commitPending stale, so committing_ can be dropped at once and the next
    // lesson's first row starts a task of its own.
    ++generation_;
    committing_ = false;
    // Read before the resets below, so that listeners hear nothing when there was nothing to
    // clear.
    const bool changed = !records_.empty() || !pending_.empty() || saveFailure_;
    pending_.clear();
    saveFailure_.reset();
    if (!changed) {
        return;
    }
    records_.clear();
    columns_.clear();
    columnKeys_.clear();
    notifyListeners();
}

std::string DataRecorder::buildCsv(const ColumnLabeler& labelFor,
                                   std::string_view timeHeader) const {
    return buildCsvText(records_, columns_, labelFor, timeHeader);
}

Task<std::optional<std::filesystem::path>> DataRecorder::exportCsv(std::string prefix,
                                                                   ColumnLabeler labelFor,
                                                                   std::string timeHeader) {
    if (records_.empty()) {
        co_return std::nullopt;
    }
    const std::string fileName = csvFileName(loop_.now(), prefix);
    std::string text = buildCsv(labelFor, timeHeader);
    std::filesystem::path target = exportPath(paths_, fileName);
    // Lesson and row count are fixed before the wait, like the text, so that the mark matches the
    // file: with 40 rows written and two added meanwhile, it says 40. After a save failure the
    // lesson is left unmarked, as the file can hold rows the store lacks.
    const std::optional<LessonId> lesson = isSaving() ? lesson_ : std::nullopt;
    const std::size_t rows = records_.size();
    Task<void> writing = files_.write(target, std::move(text));
    co_await writing;
    if (lesson) {
        // Not worth a message when it fails: the lesson is only offered back once more.
        startWithoutWaiting(lessons_->markExported(*lesson, rows));
    }
    co_return target;
}

Task<std::filesystem::path> DataRecorder::exportFile(std::string prefix, std::string extension,
                                                     std::string content) {
    // The name is settled before the write, so it bears the time the export started.
    std::filesystem::path target =
        exportPath(paths_, exportFileName(loop_.now(), prefix, extension));
    Task<void> writing = files_.write(target, std::move(content));
    co_await writing;
    co_return target;
}

Task<std::filesystem::path> DataRecorder::exportFile(std::string prefix, std::string extension,
                                                     FileWriter::MakeContent make) {
    std::filesystem::path target =
        exportPath(paths_, exportFileName(loop_.now(), prefix, extension));
    // Passes on the maker rather than its bytes, so nothing is built here.
    Task<void> writing = files_.writeMade(target, std::move(make));
    co_await writing;
    co_return target;
}

}  // namespace quorvel
