#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/lessons/lesson_database.h"
#include "storage/sqlite_statement.h"

struct sqlite3;

namespace quorvel {

// The lessons in one SQLite file: WAL with full synchronous commits, so that a row is on disk
// when appendRow() returns and a crash or power cut keeps every committed row. A folder it makes
// is readable by the user alone (0700), the file too (0600). A file that is not a database,
// or a damaged one, is moved aside as "<name>.corrupt-<local time>" and a new one is started.
// After a failure the connection is closed, so that the next call opens the file again. Not
// thread-safe: one thread at a time.
class SqliteLessonDatabase final : public LessonDatabase {
public:
    // `maxBytes` bounds the file, as a full disk would.
    explicit SqliteLessonDatabase(std::filesystem::path path,
                                  std::optional<std::uint64_t> maxBytes = std::nullopt);
    ~SqliteLessonDatabase() override;

    LessonId startLesson(std::chrono::system_clock::time_point started) override;
    void appendRow(LessonId lesson, std::size_t index, const SnapshotRecord& row) override;
    void markExported(LessonId lesson, std::size_t rows) override;
    void closeLesson(LessonId lesson) override;
    [[nodiscard]] std::vector<LessonSummary> lessons() override;
    [[nodiscard]] std::vector<SnapshotRecord> rows(LessonId lesson) override;
    void deleteLesson(LessonId lesson) override;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

private:
    struct Statements;

    // Opens the file unless open; moves a damaged one aside once and starts anew.
    Statements& open();
    void openFile();
    void moveAside();
    void close() noexcept;
    enum class Access { read, write };
    // Runs `work` in one transaction; on failure rolls back, closes and rethrows.
    template <typename Work>
    void transaction(Access access, Work&& work);
    std::map<std::string, std::int64_t>& channelsOf(LessonId lesson);

    std::filesystem::path path_;
    std::optional<std::uint64_t> maxBytes_;
    sqlite3* database_ = nullptr;
    std::unique_ptr<Statements> statements_;
    // Per lesson, the number of each channel as recorded (its labels, unit and decimals), so
    // that a row stores only a number and a value per entry. Emptied whenever a transaction
    // fails, since its numbers may then not be stored.
    std::map<LessonId, std::map<std::string, std::int64_t>> channels_;
};

}  // namespace quorvel
