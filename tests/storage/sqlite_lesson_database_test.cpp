/*
 * Exercises the SQLite-backed lesson store against real files in a temporary folder. Most tests
 * write sample rows through the fixture's store helper, then read them back, often through a
 * second database object on the same file, so that what is checked comes from disk and not from
 * memory. The rest put the file or its folder into a bad state, such as foreign content, a full or
 * locked database or a folder that cannot be made, and check both the failure and what survives
 * it. Failures arrive as LessonStoreException, whose exact text some tests compare.
 */
#include "storage/sqlite_lesson_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/lessons/lesson_store_exception.h"
#include "tests/support/temporary_directory.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Builds an entry with fixed class, channel and kind numbers, so rows in these tests differ only
// in the fields passed in.
SnapshotEntry storedEntry(std::string sensorId, std::string sensorName, std::optional<int> alias,
                          std::string channelName, std::string unit, int decimals, double value) {
    SnapshotEntry result;
    result.sensorId = std::move(sensorId);
    result.sensorName = std::move(sensorName);
    result.deviceClassId = 3;
    result.alias = alias;
    result.channelId = 1;
    result.channelName = std::move(channelName);
    result.channelKindId = 2;
    result.unitSymbol = std::move(unit);
    result.decimals = decimals;
    result.value = value;
    return result;
}

// The tuple holds references into the entry, so it must be used while that entry is alive. Values
// compare with plain double equality, so even a rounding in the last bit counts as a difference.
auto storedFieldsOf(const SnapshotEntry& e) {
    return std::tie(e.sensorId, e.sensorName, e.deviceClassId, e.alias, e.channelId, e.channelName,
                    e.channelKindId, e.unitSymbol, e.decimals, e.value);
}

// The size checks must stop the function before the loops index both vectors in step. An ASSERT
// here leaves this helper only; the calling test goes on.
void expectSameStoredRows(const std::vector<SnapshotRecord>& actual,
                          const std::vector<SnapshotRecord>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(actual[row].time, expected[row].time);
        ASSERT_EQ(actual[row].entries.size(), expected[row].entries.size());
        for (std::size_t i = 0; i < expected[row].entries.size(); ++i) {
            EXPECT_TRUE(storedFieldsOf(actual[row].entries[i]) ==
                        storedFieldsOf(expected[row].entries[i]))
                << "entry " << i;
        }
    }
}

// The fraction .123456789 has a digit in each place down to the nanosecond, so a store that kept
// only milli- or microseconds would fail the comparison.
const auto lessonStart = std::chrono::system_clock::time_point(1767225600123456789ns);

// A lesson whose columns change as it goes: a sensor renamed with a new unit and decimals, one
// that joins with an alias, and values that a decimal text would round.
std::vector<SnapshotRecord> lessonWithChangingColumns() {
    // 0.1 + 0.2 is 0.30000000000000004 as a double, which text with 2 decimals would turn into
    // 0.30; -1e-300 with 3 decimals would become zero.
    return {
        {lessonStart, {storedEntry("v1", "电压表", std::nullopt, "电压", "V", 2, 0.1 + 0.2)}},
        {lessonStart + 500ms,
         {storedEntry("a1", "Ammeter", 2, "Current", "A", 3, -1e-300),
          storedEntry("v1", "电压表", std::nullopt, "电压", "V", 2, 9.86)}},
        {lessonStart + 1s, {storedEntry("v1", "Renamed", std::nullopt, "电压", "mV", 0, 9860.0)}},
    };
}

// Binary mode keeps line ends untranslated, so the result can be compared byte for byte.
std::string readAsideBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class SqliteLessonDatabaseTest : public ::testing::Test {
protected:
    // The "data" folder does not exist at the start of a test, so the database has to create it
    // unless the test does so first.
    fs::path file() const { return folder.path() / "data" / "lessons.db"; }

    // Needs at least one row, since the first one supplies the start time. Rows are numbered from
    // 0, so after three rows the next index is 3. The lesson is left open for the caller to close,
    // export or extend.
    LessonId store(SqliteLessonDatabase& database, const std::vector<SnapshotRecord>& rows) {
        const LessonId id = database.startLesson(rows.front().time);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            database.appendRow(id, i, rows[i]);
        }
        return id;
    }

    TemporaryDirectory folder;
};

TEST_F(SqliteLessonDatabaseTest, RowsComeBackExactlyAsRecordedAfterReopening) {
    const auto rows = lessonWithChangingColumns();
    LessonId id = 0;
    {
        SqliteLessonDatabase database(file());
        id = store(database, rows);
    }
    SqliteLessonDatabase reopened(file());
    expectSameStoredRows(reopened.rows(id), rows);
    // A restored lesson goes on with new rows and an earlier way of recording a channel.
    reopened.appendRow(id, 3, rows[1]);
    // The added row brings back the old name, unit and decimals of v1 after the rename in row 2,
    // so the columns change back as well.
    auto more = rows;
    more.push_back(rows[1]);
    expectSameStoredRows(SqliteLessonDatabase(file()).rows(id), more);
    // An id that was never started gives no rows rather than an exception.
    EXPECT_TRUE(reopened.rows(id + 1).empty());
}

// The lessons all start at the same time, so their order cannot come from the start time and has
// to follow the order in which they were created.
TEST_F(SqliteLessonDatabaseTest, ListsLessonsNewestFirstAndSaysWhichAreUnfinished) {
    SqliteLessonDatabase database(file());
    const LessonId cleared = store(database, lessonWithChangingColumns());
    database.closeLesson(cleared);
    const LessonId exported = store(database, lessonWithChangingColumns());
    database.markExported(exported, 3);
    const LessonId open = store(database, lessonWithChangingColumns());
    database.startLesson(lessonStart);  // no row yet: not listed

    const auto lessons = database.lessons();
    ASSERT_EQ(lessons.size(), 3U);
    EXPECT_EQ(lessons[0].id, open);
    EXPECT_EQ(lessons[1].id, exported);
    EXPECT_EQ(lessons[2].id, cleared);
    EXPECT_TRUE(lessons[0].unfinished);
    EXPECT_FALSE(lessons[1].unfinished);
    EXPECT_FALSE(lessons[2].unfinished);
    EXPECT_EQ(lessons[0].rows, 3U);
    EXPECT_EQ(lessons[0].started, lessonStart);
    // Names are listed by first appearance: row 0 brings 电压表, row 1 adds the ammeter with its
    // alias 2 appended, and row 2 adds the new name of v1, which counts separately from the old
    // one.
    EXPECT_EQ(lessons[0].sensors, (std::vector<std::string>{"电压表", "Ammeter 2", "Renamed"}));

    // The export covered 3 rows, so a fourth at index 3 makes the lesson unfinished again; it
    // keeps its place in the list.
    database.appendRow(exported, 3, lessonWithChangingColumns()[0]);
    EXPECT_TRUE(database.lessons()[1].unfinished);
    database.deleteLesson(exported);
    EXPECT_EQ(database.lessons().size(), 2U);
    EXPECT_TRUE(database.rows(exported).empty());
}

// One lesson more than the limit is stored, so exactly the first must go. The last check also
// relies on ids being handed out consecutively.
TEST_F(SqliteLessonDatabaseTest, KeepsTheNewestLessonsOnly) {
    SqliteLessonDatabase database(file());
    const std::vector<SnapshotRecord> row{lessonWithChangingColumns()[0]};
    const LessonId first = store(database, row);
    for (std::size_t i = 0; i < LessonDatabase::maxLessons; ++i) {
        store(database, row);
    }
    const auto lessons = database.lessons();
    EXPECT_EQ(lessons.size(), LessonDatabase::maxLessons);
    EXPECT_EQ(lessons.back().id, first + 1);
}

TEST_F(SqliteLessonDatabaseTest, UsesAWriteAheadLogAndFilesOnlyTheUserCanRead) {
    {
        SqliteLessonDatabase database(file());
        store(database, lessonWithChangingColumns());
    }
    // A plain SQLite connection can check this because write-ahead mode is recorded in the
    // database file and outlasts the connection that set it.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file().string().c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    // Comes after the comparison, because finalizing frees the column text, and before the close,
    // which SQLite refuses while a statement is still open.
    sqlite3_finalize(statement);
    sqlite3_close(raw);
#ifndef _WIN32
    EXPECT_EQ(fs::status(file().parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
#endif
}

TEST_F(SqliteLessonDatabaseTest, AFileThatIsNotADatabaseIsMovedAsideAndANewOneStarted) {
    // An output stream does not create missing folders, so without this line the foreign file
    // would never be written.
    fs::create_directories(file().parent_path());
    std::ofstream(file(), std::ios::binary) << "Not a database, written by another program.\n";
    SqliteLessonDatabase database(file());
    const LessonId id = store(database, lessonWithChangingColumns());
    expectSameStoredRows(database.rows(id), lessonWithChangingColumns());

    std::vector<fs::path> aside;
    for (const auto& found : fs::directory_iterator(file().parent_path())) {
        if (found.path().filename().string().starts_with("lessons.db.corrupt-")) {
            aside.push_back(found.path());
        }
    }
    ASSERT_EQ(aside.size(), 1U);
    // "lessons.db.corrupt-" and a local time of the form 2027-01-05_004512.
    EXPECT_GE(aside[0].filename().string().size(), std::string("lessons.db.corrupt-").size() + 15);
    EXPECT_EQ(readAsideBytes(aside[0]), "Not a database, written by another program.\n");
}

// A plain file takes the name of the folder. Constructing the database does not throw; the first
// call does, and the same object works once the obstacle is removed.
TEST_F(SqliteLessonDatabaseTest, AFolderThatCannotBeMadeFailsEveryCallUntilItCan) {
    std::ofstream(folder.path() / "data") << "a file where the folder should be";
    SqliteLessonDatabase database(file());
    try {
        (void)database.startLesson(lessonStart);
        FAIL() << "no failure";
    } catch (const LessonStoreException& failure) {
        EXPECT_STREQ(failure.what(), "数据文件夹无法创建");
    }
    fs::remove(folder.path() / "data");
    EXPECT_NO_THROW(store(database, lessonWithChangingColumns()));
}

TEST_F(SqliteLessonDatabaseTest, AFullDiskKeepsTheRowsCommittedBeforeIt) {
    std::vector<SnapshotRecord> committed;
    LessonId id = 0;
    {
        // The small limit makes appends fail after a modest number of rows; the loop bound merely
        // keeps the test finite if they never do.
        SqliteLessonDatabase database(file(), 64 * 1024);
        id = database.startLesson(lessonStart);
        const SnapshotRecord row = lessonWithChangingColumns()[1];
        try {
            for (std::size_t i = 0; i < 100000; ++i) {
                database.appendRow(id, i, row);
                // Reached only when the append returned, so the row that failed is not expected
                // back.
                committed.push_back(row);
            }
            FAIL() << "the database never filled up";
        } catch (const LessonStoreException& failure) {
            EXPECT_STREQ(failure.what(), "磁盘已满");
        }
    }
    ASSERT_FALSE(committed.empty());
    // Reopened without the small limit, after the limited database has been closed by the end of
    // its scope.
    expectSameStoredRows(SqliteLessonDatabase(file()).rows(id), committed);
}

TEST_F(SqliteLessonDatabaseTest, AFileLockedByAnotherProgramFailsAndWorksOnceReleased) {
    SqliteLessonDatabase database(file());
    const LessonId id = store(database, lessonWithChangingColumns());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().string().c_str(), &other), SQLITE_OK);
    // Holds the write lock until the rollback below, so the append cannot get it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        database.appendRow(id, 3, lessonWithChangingColumns()[0]);
        FAIL() << "no failure";
    } catch (const LessonStoreException& failure) {
        EXPECT_STREQ(failure.what(), "数据库文件正被另一个程序占用");
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Uses index 3 again: the failed append left nothing behind, which the total of 4 rows
    // confirms.
    database.appendRow(id, 3, lessonWithChangingColumns()[0]);
    EXPECT_EQ(database.rows(id).size(), 4U);
}

TEST_F(SqliteLessonDatabaseTest, AReadOnlyFolderFails) {
    fs::create_directories(file().parent_path());
    fs::permissions(file().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Some users, such as root, are not bound by permission bits; for them the folder is still
    // writable and the test would prove nothing.
    if (std::ofstream(file().parent_path() / "probe").is_open()) {
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    SqliteLessonDatabase database(file());
    EXPECT_THROW((void)database.startLesson(lessonStart), LessonStoreException);
}

}  // namespace
}  // namespace quorvel
