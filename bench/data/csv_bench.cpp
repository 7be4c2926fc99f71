/*
 * Measures how long it takes to turn a full recorder into CSV text. The records are built once,
 * outside the timed loop, from made-up voltmeters and ammeters, and the loop then calls buildCsv
 * on the same data again and again. The text stays in memory and no file is written.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/export/inline_file_writer.h"

namespace quorvel {
namespace {

// Satisfies the recorder's constructor. Building the text needs no folder, so there is none to
// offer.
class NoFolders final : public PathService {
public:
    [[nodiscard]] std::optional<std::filesystem::path> downloadsDirectory() const override {
        return std::nullopt;
    }
    [[nodiscard]] std::filesystem::path documentsDirectory() const override { return {}; }
};

struct SensorKind {
    std::string idPrefix;
    std::string name;
    std::string channelName;
    std::string unitSymbol;
    int decimals;
    double typicalValue;
};

// Makes the value depend on row and index but not on chance, so that runs are comparable. For the
// voltmeter with index 2 in row 1, (7 + 26) % 97 is 33, and 12.0 * 1.033 gives 12.396.
SnapshotEntry entryFor(const SensorKind& kind, int index, std::size_t row) {
    SnapshotEntry entry;
    entry.sensorId = kind.idPrefix;
    entry.sensorId += std::to_string(index);
    entry.sensorName = kind.name;
    // The first sensor of each kind has no alias, so that both forms of the column label occur.
    entry.alias = index == 1 ? std::nullopt : std::optional<int>(index);
    entry.channelName = kind.channelName;
    entry.unitSymbol = kind.unitSymbol;
    entry.decimals = kind.decimals;
    // Varying digits, so that formatting does real work.
    entry.value =
        kind.typicalValue *
        (1.0 + 0.001 * static_cast<double>((row * 7 + 13 * static_cast<std::size_t>(index)) % 97));
    return entry;
}

std::string chineseLabel(const SnapshotEntry& entry) {
    std::string text = entry.sensorName;
    if (entry.alias) {
        text += ' ';
        text += std::to_string(*entry.alias);
    }
    text += " · ";
    text += entry.channelName;
    return text;
}

// The largest export: a full recorder with eight sensors in every row.
void buildFullCsv(benchmark::State& state) {
    const SensorKind voltmeter{"demo-voltage-", "电压表", "电压", "V", 2, 12.0};
    const SensorKind ammeter{"demo-current-", "电流表", "电流", "A", 3, 0.6};
    ManualEventLoop loop;
    NoFolders paths;
    InlineFileWriter files;
    DataRecorder recorder(loop, paths, files);
    for (std::size_t row = 0; row < DataRecorder::maxRecords; ++row) {
        // The step is not a whole number of seconds, so the milliseconds differ from row to row.
        SnapshotRecord record{loop.now() + std::chrono::milliseconds(1037 * row), {}};
        for (int index = 1; index <= 4; ++index) {
            record.entries.push_back(entryFor(voltmeter, index, row));
            record.entries.push_back(entryFor(ammeter, index, row));
        }
        static_cast<void>(recorder.addSnapshot(std::move(record)));
    }

    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = recorder.buildCsv(chineseLabel, "时间");
        // Kept for the byte figures; the data is the same in each iteration, so the last size
        // holds for all.
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(buildFullCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
