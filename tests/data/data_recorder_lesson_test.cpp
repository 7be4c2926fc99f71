/*
 * Checks how a DataRecorder and a LessonStore work together over an in-memory database. Most tests
 * use a queue that does its work inline, so a row is stored by the time addSnapshot() returns.
 * Tests about timing use a held queue instead: runNext() lets one piece of work through and
 * runUntilIdle() then lets the recorder see its outcome. Expectations compare the rows the
 * recorder shows with those the database holds, which differ while a commit is pending or after a
 * failure.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/export/inline_file_writer.h"
#include "data/lessons/inline_lesson_work_queue.h"
#include "data/lessons/lesson_store.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/held_lesson_work_queue.h"
#include "tests/support/memory_lesson_database.h"
#include "tests/support/temporary_directory.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// A row with a single entry, so its value alone identifies it in the checks.
SnapshotRecord voltageRow(std::chrono::system_clock::time_point time, double value) {
    SnapshotEntry entry;
    entry.sensorId = "demo-voltage-1";
    entry.sensorName = "Voltmeter";
    entry.channelName = "Voltage";
    entry.unitSymbol = "V";
    entry.decimals = 2;
    entry.value = value;
    return {time, {entry}};
}

// Needs at least one entry in each row, since it reads the first.
std::vector<double> valuesOf(const std::vector<SnapshotRecord>& rows) {
    std::vector<double> values;
    values.reserve(rows.size());
    for (const SnapshotRecord& row : rows) {
        values.push_back(row.entries.front().value);
    }
    return values;
}

class DataRecorderLessonTest : public ::testing::Test {
protected:
    DataRecorderLessonTest() { paths.downloads = downloads.path(); }

    // Moving the clock on by half a second gives each row its own time. A failed ASSERT here ends
    // only this helper, not the calling test.
    void record(double value) {
        ASSERT_TRUE(recorder.addSnapshot(voltageRow(loop.now(), value)));
        loop.advance(500ms);
    }

    // ASSERT cannot be used in a function that returns a value, so a wrong count is only noted and
    // the first lesson is still read: call it only when a lesson has been stored.
    const MemoryLessonDatabase::Lesson& onlyLesson() const {
        EXPECT_EQ(database->stored.size(), 1U);
        return database->stored.begin()->second;
    }

    // The order matters: the store is built from the database and the queue, and the recorder from
    // the loop, paths, files and store. Destruction runs in reverse, so the recorder goes before
    // what it refers to.
    ManualEventLoop loop;
    TemporaryDirectory downloads;
    FakePathService paths;
    InlineFileWriter files;
    std::shared_ptr<MemoryLessonDatabase> database = std::make_shared<MemoryLessonDatabase>();
    InlineLessonWorkQueue work;
    LessonStore store{database, work};
    DataRecorder recorder{loop, paths, files, &store};
};

TEST_F(DataRecorderLessonTest, ARowCountsOnlyOnceStoredAndRowsAreStoredInOrder) {
    HeldLessonWorkQueue held(loop);
    LessonStore slowStore(database, held);
    DataRecorder slow(loop, paths, files, &slowStore);
    int notifications = 0;
    const Subscription listening = slow.addListener([&] { ++notifications; });

    ASSERT_TRUE(slow.addSnapshot(voltageRow(loop.now(), 1.0)));
    ASSERT_TRUE(slow.addSnapshot(voltageRow(loop.now(), 2.0)));
    // Accepted rows count in rowCount() at once, but are neither shown nor announced until they
    // are stored.
    EXPECT_TRUE(slow.records().empty());
    EXPECT_EQ(slow.rowCount(), 2U);
    EXPECT_EQ(notifications, 0);

    held.runNext();  // the lesson
    loop.runUntilIdle();
    held.runNext();  // the first row
    loop.runUntilIdle();
    EXPECT_EQ(valuesOf(slow.records()), std::vector<double>{1.0});
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(slow.lesson(), database->stored.begin()->first);

    held.runNext();
    loop.runUntilIdle();
    // The extra parentheses keep the comma between the values from splitting the macro's
    // arguments.
    EXPECT_EQ(valuesOf(slow.records()), (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(valuesOf(onlyLesson().rows), (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(held.held(), 0U);
}

TEST_F(DataRecorderLessonTest, RowsBeingStoredCountTowardsTheLimit) {
    HeldLessonWorkQueue held(loop);
    LessonStore slowStore(database, held);
    DataRecorder slow(loop, paths, files, &slowStore);
    // Nothing in the held queue is run, so every one of these rows is still waiting when the limit
    // is reached.
    for (std::size_t i = 0; i < DataRecorder::maxRecords; ++i) {
        ASSERT_TRUE(slow.addSnapshot(voltageRow(loop.now(), 1.0)));
    }
    EXPECT_FALSE(slow.addSnapshot(voltageRow(loop.now(), 1.0)));
}

TEST_F(DataRecorderLessonTest, ClearingStartsANewLessonAndKeepsTheOldOneClosed) {
    record(1.0);
    record(2.0);
    recorder.clear();
    record(3.0);

    ASSERT_EQ(database->stored.size(), 2U);
    // Lessons are ordered by ID, so the first is the older one and the last the newer.
    const auto& first = database->stored.begin()->second;
    const auto& second = database->stored.rbegin()->second;
    EXPECT_TRUE(first.closed);
    EXPECT_EQ(valuesOf(first.rows), (std::vector<double>{1.0, 2.0}));
    EXPECT_FALSE(second.closed);
    EXPECT_EQ(valuesOf(second.rows), std::vector<double>{3.0});
    EXPECT_EQ(valuesOf(recorder.records()), std::vector<double>{3.0});
}

TEST_F(DataRecorderLessonTest, ARowInFlightWhenClearedStaysWithTheOldLesson) {
    HeldLessonWorkQueue held(loop);
    LessonStore slowStore(database, held);
    DataRecorder slow(loop, paths, files, &slowStore);
    // The one runNext() below creates the lesson, which leaves the row's own commit pending when
    // clear() is called.
    ASSERT_TRUE(slow.addSnapshot(voltageRow(loop.now(), 1.0)));
    held.runNext();
    loop.runUntilIdle();
    slow.clear();
    // Drains whatever is queued, the pending row and the closing of the lesson, without relying on
    // the number of steps.
    while (held.held() > 0) {
        held.runNext();
        loop.runUntilIdle();
    }
    // The late commit reaches the old lesson in the database but must not bring the row back into
    // the cleared recorder.
    EXPECT_TRUE(slow.records().empty());
    EXPECT_EQ(slow.rowCount(), 0U);
    EXPECT_EQ(valuesOf(onlyLesson().rows), std::vector<double>{1.0});
    EXPECT_TRUE(onlyLesson().closed);
}

// A store that cannot be opened, or one that fills up midway: recording goes on in memory, the
// reason is kept for the screens, the store is left alone for the rest of the lesson and tried
// again at the next.
TEST_F(DataRecorderLessonTest, AFailingStoreLosesNoRowAndIsRetriedAtTheNextLesson) {
    // `failure` makes the database fail from the start, `failAfterRows` once that many rows are
    // in; `rowsStored` is what it should hold afterwards.
    struct Case {
        const char* name;
        std::optional<std::string> failure;
        std::optional<std::size_t> failAfterRows;
        std::size_t rowsStored;
    };
    const std::vector<Case> cases = {
        {"cannot open", "无法写入数据文件夹", std::nullopt, 0},
        {"full midway", std::nullopt, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto faulty = std::make_shared<MemoryLessonDatabase>();
        faulty->failure = c.failure;
        faulty->failAfterRows = c.failAfterRows;
        LessonStore faultyStore(faulty, work);
        DataRecorder faultyRecorder(loop, paths, files, &faultyStore);
        int notifications = 0;
        const Subscription listening = faultyRecorder.addListener([&] { ++notifications; });

        for (double value : {1.0, 2.0, 3.0, 4.0}) {
            ASSERT_TRUE(faultyRecorder.addSnapshot(voltageRow(loop.now(), value)));
        }
        // In the "full midway" case 1.0 and 2.0 are stored, while 3.0 and 4.0 exist only in
        // memory; all four are shown, with one notification each.
        EXPECT_EQ(valuesOf(faultyRecorder.records()), (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
        EXPECT_EQ(notifications, 4);
        EXPECT_FALSE(faultyRecorder.isSaving());
        const std::string expectedReason = c.failure.value_or("磁盘已满");
        EXPECT_EQ(faultyRecorder.saveFailure(), expectedReason);
        // An unchanged call count shows that after a failure the database is not even tried for
        // the next row.
        const std::size_t callsAfterFailure = faulty->calls;
        ASSERT_TRUE(faultyRecorder.addSnapshot(voltageRow(loop.now(), 5.0)));
        EXPECT_EQ(faulty->calls, callsAfterFailure);
        // A database that could not be opened may hold no lesson at all, which counts as no rows.
        const std::size_t stored =
            faulty->stored.empty() ? 0 : faulty->stored.begin()->second.rows.size();
        EXPECT_EQ(stored, c.rowsStored);

        // The database works again from here, but only clear(), which ends the lesson, makes the
        // recorder save again.
        faulty->failure.reset();
        faulty->failAfterRows.reset();
        faultyRecorder.clear();
        EXPECT_TRUE(faultyRecorder.isSaving());
        ASSERT_TRUE(faultyRecorder.addSnapshot(voltageRow(loop.now(), 6.0)));
        // Only 6.0: the rows kept in memory during the failed lesson are not carried over into the
        // new one.
        EXPECT_EQ(valuesOf(faulty->stored.rbegin()->second.rows), std::vector<double>{6.0});
        EXPECT_FALSE(faultyRecorder.saveFailure());
    }
}

TEST_F(DataRecorderLessonTest, AnExportMarksTheLessonExportedUntilTheNextRow) {
    record(1.0);
    record(2.0);
    EXPECT_TRUE(database->lessons().front().unfinished);
    Task<std::optional<std::filesystem::path>> exporting = recorder.exportCsv(
        "data", [](const SnapshotEntry& entry) { return entry.channelName; }, "Time");
    // The export is a task that finishes on the loop, so its result is read only after the loop
    // has run.
    loop.runUntilIdle();
    ASSERT_TRUE(exporting.result());
    EXPECT_FALSE(database->lessons().front().unfinished);
    // The exported file lacks this row, so the lesson counts as unfinished again.
    record(3.0);
    EXPECT_TRUE(database->lessons().front().unfinished);
}

TEST_F(DataRecorderLessonTest, ARestoredLessonGoesOnWhereItEnded) {
    record(1.0);
    record(2.0);
    const LessonId id = *recorder.lesson();
    // Stands in for the recorder of a later program run: it starts empty and shares the store.
    DataRecorder restarted(loop, paths, files, &store);
    ASSERT_TRUE(restarted.restore(id, database->rows(id)));
    EXPECT_EQ(valuesOf(restarted.records()), (std::vector<double>{1.0, 2.0}));
    // The columns are not passed to restore(); they come from the restored rows.
    ASSERT_EQ(restarted.columns().size(), 1U);
    EXPECT_EQ(restarted.columns().front().unitSymbol, "V");

    ASSERT_TRUE(restarted.addSnapshot(voltageRow(loop.now(), 3.0)));
    EXPECT_EQ(valuesOf(onlyLesson().rows), (std::vector<double>{1.0, 2.0, 3.0}));
    // A recorder that already has rows refuses to restore.
    EXPECT_FALSE(restarted.restore(id, database->rows(id)));
}

TEST_F(DataRecorderLessonTest, ACommitThatEndsAfterTheRecorderIsGoneTouchesNothing) {
    HeldLessonWorkQueue held(loop);
    LessonStore slowStore(database, held);
    {
        // Ends its life with the lesson's creation still queued; the store and the queue outlive
        // it.
        DataRecorder slow(loop, paths, files, &slowStore);
        ASSERT_TRUE(slow.addSnapshot(voltageRow(loop.now(), 1.0)));
    }
    held.runNext();
    loop.runUntilIdle();
    EXPECT_EQ(held.held(), 0U);
    // The lesson is created, but the row was still waiting for it in the recorder and went with
    // it, so no commit follows.
    EXPECT_TRUE(onlyLesson().rows.empty());
}

}  // namespace
}  // namespace quorvel
