#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <vector>

#include "l10n/app_texts.h"
#include "ui/features/records/record_chart_painter.h"

namespace quorvel {
namespace {

// `rows` rows of a voltmeter and an ammeter, one a second.
std::vector<SnapshotRecord> resistorRows(int rows) {
    const std::chrono::system_clock::time_point start{std::chrono::seconds(1741334400)};
    std::vector<SnapshotRecord> records;
    records.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const double volts = 5 + 4 * std::sin(row / 50.0);
        SnapshotEntry voltage;
        voltage.sensorId = "volts";
        voltage.unitSymbol = "V";
        voltage.channelKindId = 1;
        voltage.value = volts;
        SnapshotEntry current = voltage;
        current.sensorId = "amps";
        current.unitSymbol = "A";
        current.channelKindId = 2;
        current.value = volts / 20;
        records.push_back({start + std::chrono::seconds(row), {voltage, current}});
    }
    return records;
}

// One repaint of the record sheet's chart at 1280 × 720 (what a new row costs while it is open),
// over time or as the XY plot with its fit; the argument is the number of rows.
void paintRecordChart(benchmark::State& state, RecordChartKind kind) {
    const std::vector<SnapshotRecord> records = resistorRows(static_cast<int>(state.range(0)));
    const std::vector<SnapshotEntry> columns = records.front().entries;
    const AppPalette palette = AppPalette::light(0xFFB3261E);
    const RecordChartPainter painter(palette, lookupAppLocalizations("zh"));
    const RecordChartContent content{records, columns, kind, "volts#0", "amps#0"};
    QImage target(892, 420, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::white);
        QPainter qpainter(&target);
        painter.paint(qpainter, QRectF(0, 0, 892, 420), content);
    }
    benchmark::DoNotOptimize(target.constBits());
}

void recordChartOverTime(benchmark::State& state) {
    paintRecordChart(state, RecordChartKind::overTime);
}
BENCHMARK(recordChartOverTime)
    ->Arg(20)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void recordChartXy(benchmark::State& state) {
    paintRecordChart(state, RecordChartKind::xy);
}
BENCHMARK(recordChartXy)
    ->Arg(20)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
