#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <tuple>
#include <vector>

#include "ui/features/records/logic/time_chart.h"
#include "ui/features/records/logic/xy_chart.h"

namespace quorvel {
namespace {

// A full recorder: 5000 rows of a voltmeter, an ammeter and a thermometer.
std::vector<SnapshotRecord> fullRecorder() {
    const std::chrono::system_clock::time_point start{std::chrono::seconds(1741334400)};
    std::vector<SnapshotRecord> records;
    records.reserve(5000);
    for (int row = 0; row < 5000; ++row) {
        SnapshotRecord record{start + std::chrono::seconds(row), {}};
        record.entries.reserve(3);
        const double volts = 5 + 4 * std::sin(row / 50.0);
        for (const auto& [sensor, unit, value] :
             {std::tuple{"volts", "V", volts}, std::tuple{"amps", "A", volts / 20},
              std::tuple{"temp", "°C", 20 + row / 1000.0}}) {
            SnapshotEntry entry;
            entry.sensorId = sensor;
            entry.unitSymbol = unit;
            entry.value = value;
            record.entries.push_back(entry);
        }
        records.push_back(std::move(record));
    }
    return records;
}

const PlotRect plot{60, 40, 820, 360};

// What the chart over time recomputes for every repaint of a full recorder.
void timeChartLayout(benchmark::State& state) {
    const std::vector<SnapshotRecord> records = fullRecorder();
    const std::vector<SnapshotEntry> columns = records.front().entries;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layoutTimeChart(records, columns, plot, 18));
    }
}
BENCHMARK(timeChartLayout)->Unit(benchmark::kMicrosecond);

// The XY plot's points and their least-squares line for a full recorder.
void xyChartLayout(benchmark::State& state) {
    const std::vector<SnapshotRecord> records = fullRecorder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(layoutXyChart(records, "volts#0", "amps#0", plot));
    }
}
BENCHMARK(xyChartLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
