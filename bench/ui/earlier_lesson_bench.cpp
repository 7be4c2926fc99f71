/*
 * Times reading a stored lesson back and showing it. An untimed setup fills a database file in a
 * temporary folder and shows one window. Each timed pass then opens the file anew, builds a
 * recorder from its rows and grabs the window with the sheet on it.
 */
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "storage/sqlite_lesson_database.h"
#include "tests/support/published_models.h"
#include "tests/support/temporary_directory.h"
#include "ui/features/records/record_sheet.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/app_models.h"

namespace quorvel {
namespace {

// Opening an earlier lesson of 5000 rows × 8 columns up to the record sheet's first frame: the
// rows read from the file, a recorder of their own, the sheet built and painted once.
void openEarlierLessonToFirstFrame(benchmark::State& state) {
    const TemporaryDirectory folder;
    const std::filesystem::path file = folder.path() / "lessons.db";
    // Declared outside the block because the id outlives the connection that wrote the rows: the
    // block closes that connection before the timed loop opens its own.
    LessonId lesson = 0;
    {
        SqliteLessonDatabase database(file);
        const auto start = std::chrono::system_clock::now();
        lesson = database.startLesson(start);
        for (std::size_t row = 0; row < DataRecorder::maxRecords; ++row) {
            SnapshotRecord record{start + std::chrono::milliseconds(500 * row), {}};
            for (int column = 0; column < 8; ++column) {
                SnapshotEntry entry;
                entry.sensorId = "meter-" + std::to_string(column);
                entry.sensorName = column % 2 == 0 ? "电压表" : "电流表";
                // The first meter of each kind has no alias and later ones count from 2: columns 2
                // and 3 get 2, columns 6 and 7 get 4.
                entry.alias = column < 2 ? std::nullopt : std::optional<int>(column / 2 + 1);
                entry.channelName = column % 2 == 0 ? "电压" : "电流";
                entry.unitSymbol = column % 2 == 0 ? "V" : "A";
                entry.decimals = 2;
                // Values repeat within 0 to 12 in steps of 0.125: row 14, column 0 gives 98 % 97 =
                // 1, so 0.125.
                entry.value =
                    static_cast<double>((row * 7 + static_cast<std::size_t>(column)) % 97) / 8;
                record.entries.push_back(std::move(entry));
            }
            database.appendRow(lesson, row, record);
        }
    }
    PublishedModels models;
    models.window.resize(1280, 720);
    models.window.show();
    const AppModels& window = models.models;
    for (auto _ : state) {
        SqliteLessonDatabase database(file);
        const std::unique_ptr<DataRecorder> recorder =
            models.recorder.recorderFor(lesson, database.rows(lesson));
        const AppModels earlier(window, *recorder);
        RecordSheet& sheet = RecordSheet::open(models.window, earlier);
        // Grabbing renders the window and its children at once, so the frame needs no event loop.
        benchmark::DoNotOptimize(models.window.grab());
        state.PauseTiming();
        // Deleted by hand, untimed, so that sheets don't pile up on the shared window, and while
        // `earlier` and `recorder` still exist. Those two and the database are destroyed after
        // timing resumes.
        delete ModalLayer::of(sheet);
        state.ResumeTiming();
    }
}
BENCHMARK(openEarlierLessonToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
