#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/export/inline_file_writer.h"
#include "data/lessons/lesson_store.h"
#include "storage/sqlite_lesson_database.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/held_lesson_work_queue.h"
#include "tests/support/temporary_directory.h"

namespace quorvel {
namespace {

constexpr std::size_t columns = 8;

// A row of four voltmeters and four ammeters with varying values.
SnapshotRecord rowOfEight(std::chrono::system_clock::time_point time, std::size_t row) {
    SnapshotRecord record{time, {}};
    for (std::size_t column = 0; column < columns; ++column) {
        const bool voltage = column % 2 == 0;
        const int index = static_cast<int>(column / 2) + 1;
        SnapshotEntry entry;
        entry.sensorId = (voltage ? "demo-voltage-" : "demo-current-") + std::to_string(index);
        entry.sensorName = voltage ? "电压表" : "电流表";
        entry.alias = index == 1 ? std::nullopt : std::optional<int>(index);
        entry.channelName = voltage ? "电压" : "电流";
        entry.unitSymbol = voltage ? "V" : "A";
        entry.decimals = voltage ? 2 : 3;
        entry.value = (voltage ? 12.0 : 0.6) *
                      (1.0 + 0.001 * static_cast<double>((row * 7 + column * 13) % 97));
        record.entries.push_back(std::move(entry));
    }
    return record;
}

// One committed row: the store thread's whole cost, its wait for the disk included.
void storeOneRowOfEightColumns(benchmark::State& state) {
    const TemporaryDirectory folder;
    SqliteLessonDatabase database(folder.path() / "lessons.db");
    const auto start = std::chrono::system_clock::now();
    const LessonId lesson = database.startLesson(start);
    std::size_t index = 0;
    for (auto _ : state) {
        database.appendRow(lesson, index,
                           rowOfEight(start + std::chrono::milliseconds(500 * index), index));
        ++index;
    }
}
BENCHMARK(storeOneRowOfEightColumns)->Unit(benchmark::kMillisecond)->Iterations(1000);

// What a recorded row costs the event loop's thread: it is copied and handed to the store's
// queue, which here holds it.
void recordOneRowOnTheEventLoop(benchmark::State& state) {
    ManualEventLoop loop;
    FakePathService paths;
    InlineFileWriter files;
    auto database = std::make_shared<SqliteLessonDatabase>(std::filesystem::path());
    HeldLessonWorkQueue work(loop);
    LessonStore store(database, work);
    std::optional<DataRecorder> recorder;
    std::size_t index = 0;
    for (auto _ : state) {
        if (index % DataRecorder::maxRecords == 0) {
            state.PauseTiming();
            recorder.emplace(loop, paths, files, &store);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(recorder->addSnapshot(rowOfEight(loop.now(), index)));
        ++index;
    }
}
BENCHMARK(recordOneRowOnTheEventLoop)->Unit(benchmark::kMicrosecond);

// Opening a full lesson: reading 5000 rows of eight columns and making them the recorder's,
// which is what the table's first frame needs. Reports the file's size for those rows.
void openLessonOf5000RowsOfEight(benchmark::State& state) {
    const TemporaryDirectory folder;
    const std::filesystem::path file = folder.path() / "lessons.db";
    LessonId lesson = 0;
    {
        SqliteLessonDatabase database(file);
        const auto start = std::chrono::system_clock::now();
        lesson = database.startLesson(start);
        for (std::size_t row = 0; row < DataRecorder::maxRecords; ++row) {
            database.appendRow(lesson, row,
                               rowOfEight(start + std::chrono::milliseconds(500 * row), row));
        }
    }
    // The last connection to close writes the log back into the file and removes it.
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
    ManualEventLoop loop;
    FakePathService paths;
    InlineFileWriter files;
    for (auto _ : state) {
        SqliteLessonDatabase reopened(file);
        DataRecorder recorder(loop, paths, files);
        benchmark::DoNotOptimize(recorder.restore(lesson, reopened.rows(lesson)));
        benchmark::DoNotOptimize(recorder.columns().size());
    }
}
BENCHMARK(openLessonOf5000RowsOfEight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
