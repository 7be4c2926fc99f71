/*
 * Records snapshots in a DataRecorder, then checks the table it builds, the files it exports and
 * the notifications it sends. Rows go in through addSnapshot, buildCsv turns them into text, and
 * the exports write that text or given bytes into a folder supplied by the path service. File
 * names take their time from the manual loop, not from the rows, so the tests control both
 * separately. Exports are expected to be done as soon as they return, without running the loop.
 */
#include "data/data_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/export/file_save_exception.h"
#include "data/export/inline_file_writer.h"
#include "data/export/utf8_path.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temporary_directory.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace std::chrono_literals;

// The UTF-8 byte order mark, three bytes that every expected CSV text starts with.
constexpr const char* bom = "\xEF\xBB\xBF";

// The channel id comes last with a default of 0 because most rows use a sensor's first channel.
// Together with the sensor id it identifies a column.
SnapshotEntry entry(std::string sensorId, std::string sensorName, std::string channelName,
                    std::string unitSymbol, int decimals, double value, int channelId = 0) {
    SnapshotEntry result;
    result.sensorId = std::move(sensorId);
    result.sensorName = std::move(sensorName);
    result.channelId = channelId;
    result.channelName = std::move(channelName);
    result.unitSymbol = std::move(unitSymbol);
    result.decimals = decimals;
    result.value = value;
    return result;
}

std::string englishLabel(const SnapshotEntry& entry) {
    // The unit is left out here: buildCsv adds it in brackets, giving "Voltmeter · Voltage (V)".
    return entry.sensorName + " · " + entry.channelName;
}

std::string readBytes(const fs::path& path) {
    // Binary mode keeps line endings as they are on disk, so comparisons see the exact bytes.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Local times below are in UTC+8, the zone the fixture sets.
system_clock::time_point onSeventhOfMarch(hours h, minutes m, seconds s, milliseconds ms) {
    // Subtracting 8 hours turns the local hour into UTC: 9h becomes 01:00 UTC, which the table
    // shows again as 09:00.
    return sys_days{2025y / March / 7} + h - 8h + m + s + ms;
}

// The recorder is built from the loop, the path service and the file writer, so these are declared
// before it and outlive it. The subscription comes last because its callback counts into the
// member above it.
class DataRecorderTest : public ::testing::Test {
protected:
    DataRecorderTest() { paths.downloads = downloads.path(); }

    // The rows of the example table: a voltmeter, then an ammeter joining at the second row.
    void recordTwoRows() {
        ASSERT_TRUE(recorder.addSnapshot(
            {onSeventhOfMarch(9h, 5min, 3s, 42ms),
             {entry("demo-voltage-1", "Voltmeter", "Voltage", "V", 2, 9.86)}}));
        ASSERT_TRUE(
            recorder.addSnapshot({onSeventhOfMarch(9h, 5min, 10s, 410ms),
                                  {entry("demo-voltage-1", "Voltmeter", "Voltage", "V", 2, 10.02),
                                   entry("demo-current-1", "Ammeter", "Current", "A", 2, 0.61)}}));
    }

    std::vector<std::string> filesInDownloads() const {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(downloads.path())) {
            names.push_back(file.path().filename().string());
        }
        return names;
    }

    // POSIX zone strings count hours west of Greenwich as positive, so "CST-8" means UTC+8.
    ScopedTimeZone zone{"CST-8"};
    // Starts at 2026-01-01 08:00:00 local time.
    ManualEventLoop loop;
    TemporaryDirectory downloads;
    FakePathService paths;
    InlineFileWriter files;
    DataRecorder recorder{loop, paths, files};
    int notifications = 0;
    Subscription listening = recorder.addListener([this] { ++notifications; });
};

// The ammeter is missing from the first row, which therefore ends in a comma with an empty cell
// after it. The times are quoted, the numbers are not.
const std::string exampleCsv = std::string(bom) +
                               "Time,\"Voltmeter · Voltage (V)\",\"Ammeter · Current (A)\"\n"
                               "\"2025-03-07 09:05:03.042\",9.86,\n"
                               "\"2025-03-07 09:05:10.410\",10.02,0.61\n";

TEST_F(DataRecorderTest, BuildsTheExampleTable) {
    recordTwoRows();
    EXPECT_EQ(recorder.buildCsv(englishLabel, "Time"), exampleCsv);
    EXPECT_EQ(notifications, 2);
}

TEST_F(DataRecorderTest, ColumnsKeepFirstMetOrderAndTheOldestRowsLabels) {
    ASSERT_TRUE(recorder.addSnapshot({onSeventhOfMarch(10h, 0min, 0s, 0ms),
                                      {entry("a", "Meter", "Voltage", "V", 2, 1.0),
                                       entry("b", "Ammeter", "Current", "A", 3, 0.5)}}));
    // "b" was renamed and changed its unit and decimals; "c" joined and "a" gained a channel.
    ASSERT_TRUE(recorder.addSnapshot({onSeventhOfMarch(10h, 0min, 1s, 0ms),
                                      {entry("c", "Thermo", "Temp", "°C", 1, 21.25),
                                       entry("b", "Renamed", "Current", "mA", 0, 512.5),
                                       entry("a", "Meter", "Voltage", "V", 2, 1.5),
                                       entry("a", "Meter", "Current", "A", 2, 0.25, 1)}}));
    // "a" and "b" were removed.
    ASSERT_TRUE(recorder.addSnapshot(
        {onSeventhOfMarch(10h, 0min, 2s, 0ms), {entry("c", "Thermo", "Temp", "°C", 1, -0.04)}}));

    std::vector<std::string> keys;
    // Keys join sensor id and channel id, so the second channel of "a" is a column of its own,
    // "a#1". It comes after "c#0" because "c" stands earlier in the second row.
    for (const SnapshotEntry& column : recorder.columns()) {
        keys.push_back(column.columnKey());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"a#0", "b#0", "c#0", "a#1"}));
    // Labels and units stay as first met, so "b" remains "Ammeter · Current (A)", while each value
    // uses the decimals of its own entry: 0.5 with 3 gives 0.500 and 512.5 with 0 gives 513.
    // Halves round away from zero, so 21.25 becomes 21.3, and -0.04 keeps its sign as -0.0.
    EXPECT_EQ(recorder.buildCsv(englishLabel, "时间"),
              std::string(bom) +
                  "时间,\"Meter · Voltage (V)\",\"Ammeter · Current (A)\",\"Thermo · Temp (°C)\","
                  "\"Meter · Current (A)\"\n"
                  "\"2025-03-07 10:00:00.000\",1.00,0.500,,\n"
                  "\"2025-03-07 10:00:01.000\",1.50,513,21.3,0.25\n"
                  "\"2025-03-07 10:00:02.000\",,,-0.0,\n");
}

TEST_F(DataRecorderTest, RefusesRowsBeyondTheLimitUntilCleared) {
    // Time and values may repeat: the same row is added each time and still counts as a new one.
    const SnapshotRecord row{loop.now(), {entry("a", "Meter", "Voltage", "V", 2, 1.0)}};
    for (std::size_t i = 0; i < DataRecorder::maxRecords; ++i) {
        ASSERT_TRUE(recorder.addSnapshot(row)) << "row " << i + 1;
    }
    // The limit refuses the new row instead of dropping the oldest, so the size stays at 5000.
    EXPECT_FALSE(recorder.addSnapshot(row));
    EXPECT_EQ(recorder.records().size(), 5000U);
    EXPECT_EQ(notifications, 5000) << "a refused row notifies nobody";

    recorder.clear();
    EXPECT_TRUE(recorder.isEmpty());
    EXPECT_TRUE(recorder.columns().empty());
    EXPECT_EQ(notifications, 5001);
    recorder.clear();
    EXPECT_EQ(notifications, 5001) << "clearing an empty recorder changes nothing";

    EXPECT_TRUE(recorder.addSnapshot(row));
    EXPECT_EQ(recorder.records().size(), 1U);
}

TEST_F(DataRecorderTest, ExportWithoutRowsWritesNothing) {
    // An empty recorder is not an error: the task finishes with no path, and the folder check at
    // the end shows that no header-only file was left.
    auto beforeAnyRow = recorder.exportCsv("teaching-records", englishLabel, "Time");
    ASSERT_TRUE(beforeAnyRow.isDone());
    EXPECT_EQ(beforeAnyRow.result(), std::nullopt);

    // Clearing must bring back the state before the first row, including for exports.
    recordTwoRows();
    recorder.clear();
    auto afterClearing = recorder.exportCsv("teaching-records", englishLabel, "Time");
    ASSERT_TRUE(afterClearing.isDone());
    EXPECT_EQ(afterClearing.result(), std::nullopt);

    EXPECT_TRUE(filesInDownloads().empty());
}

TEST_F(DataRecorderTest, ExportWritesTheCsvBytesUnderTheLocalTimeFileName) {
    recordTwoRows();
    const int notificationsBefore = notifications;

    auto english = recorder.exportCsv("teaching-records", englishLabel, "Time");
    ASSERT_TRUE(english.isDone());
    const fs::path path = english.result().value();

    // The name holds the loop's start time in local form, although the rows are from March 2025.
    EXPECT_EQ(path, downloads.path() / "teaching-records_20260101_080000.csv");
    EXPECT_EQ(readBytes(path), exampleCsv);

    // The clock now reads 08:00:01.500. The stamp has whole seconds and drops the fraction, giving
    // 080001, which also keeps the two names apart.
    loop.advance(1500ms);
    auto chinese = recorder.exportCsv("教学记录", englishLabel, "时间");
    ASSERT_TRUE(chinese.isDone());
    const fs::path chinesePath = chinese.result().value();
    EXPECT_EQ(utf8FromPath(chinesePath.filename()), "教学记录_20260101_080001.csv");
    // Ten bytes cover the mark (3), two Chinese characters of 3 bytes each and the comma.
    EXPECT_EQ(readBytes(chinesePath).substr(0, 10), std::string(bom) + "时间,");

    EXPECT_EQ(notifications, notificationsBefore) << "exports notify nobody";
}

TEST_F(DataRecorderTest, RowsRecordedWhileSavingAreNotInTheFile) {
    recordTwoRows();
    // The hook adds a third row in the middle of the export, when the folder is looked up. The
    // text must be complete by then: the file shows two rows while the recorder holds three.
    paths.onLookup = [this] {
        static_cast<void>(recorder.addSnapshot(
            {onSeventhOfMarch(9h, 6min, 0s, 0ms),
             {entry("demo-voltage-1", "Voltmeter", "Voltage", "V", 2, 11.0)}}));
    };

    auto task = recorder.exportCsv("teaching-records", englishLabel, "Time");
    ASSERT_TRUE(task.isDone());

    EXPECT_EQ(readBytes(task.result().value()), exampleCsv);
    EXPECT_EQ(recorder.records().size(), 3U);
}

TEST_F(DataRecorderTest, AFailedExportLeavesTheRows) {
    recordTwoRows();
    // The folder does not exist yet, so writing fails. Creating it later lets the same export
    // succeed.
    paths.downloads = downloads.path() / "gone";

    auto failed = recorder.exportCsv("teaching-records", englishLabel, "Time");
    ASSERT_TRUE(failed.isDone());
    // The failure is kept in the finished task and thrown when the result is read, not from
    // exportCsv itself.
    EXPECT_THROW(static_cast<void>(failed.result()), FileSaveException);
    EXPECT_EQ(recorder.records().size(), 2U);
    EXPECT_EQ(notifications, 2);

    fs::create_directory(downloads.path() / "gone");
    auto retried = recorder.exportCsv("teaching-records", englishLabel, "Time");
    ASSERT_TRUE(retried.isDone());
    EXPECT_EQ(readBytes(retried.result().value()), exampleCsv);
}

TEST_F(DataRecorderTest, OtherExportsGoWhereTheCsvGoesUnderTheSameKindOfName) {
    // The explicit length is needed because the data contains a zero byte, at which a plain C
    // string would end after 8 bytes. Line ending bytes are included to show that the content is
    // written unchanged.
    const std::string picture("\x89PNG\r\n\x1a\n\0bytes", 14);
    auto saved = recorder.exportFile("教学记录图表", "png", picture);
    ASSERT_TRUE(saved.isDone());
    // The result is a plain path here, not an optional one as for exportCsv, because there is no
    // case without data.
    const fs::path path = saved.result();
    EXPECT_EQ(utf8FromPath(path.filename()), "教学记录图表_20260101_080000.png");
    EXPECT_EQ(path.parent_path(), downloads.path());
    EXPECT_EQ(readBytes(path), picture);

    // With no downloads folder the documents folder is used.
    paths.downloads.reset();
    paths.documents = downloads.path() / "documents";
    fs::create_directory(paths.documents);
    auto fallback = recorder.exportFile("chart", "png", picture);
    EXPECT_EQ(fallback.result().parent_path(), paths.documents);

    // The fallback is the last resort: if it cannot be written either, the export fails.
    paths.documents = downloads.path() / "gone";
    auto failed = recorder.exportFile("chart", "png", picture);
    EXPECT_THROW(static_cast<void>(failed.result()), FileSaveException);
}

}  // namespace
}  // namespace quorvel
