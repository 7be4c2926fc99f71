#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "l10n/app_texts.h"
#include "ui/features/records/lab_sheet.h"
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

// `rows` rows of eight meters, seven voltmeters and an ammeter, one a second.
std::vector<SnapshotRecord> eightMeterRows(int rows) {
    const std::chrono::system_clock::time_point start{std::chrono::seconds(1741334400)};
    std::vector<SnapshotRecord> records;
    records.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        std::vector<SnapshotEntry> entries;
        for (int meter = 0; meter < 8; ++meter) {
            SnapshotEntry entry;
            entry.sensorId = "meter-" + std::to_string(meter);
            entry.sensorName = "Meter " + std::to_string(meter + 1);
            entry.unitSymbol = meter == 1 ? "A" : "V";
            entry.channelKindId = meter == 1 ? 2 : 1;
            entry.decimals = 3;
            entry.value = 5 + meter + 3 * std::sin(row / (40.0 + meter));
            entries.push_back(entry);
        }
        records.push_back({start + std::chrono::seconds(row), std::move(entries)});
    }
    return records;
}

// One repaint of the chart over time over the whole window of a 1920 × 1080 screen, 5000 rows
// of eight meters: drawn as on a window half as wide and grown twice, as the full-window chart
// is.
void recordChartFullWindow(benchmark::State& state) {
    const std::vector<SnapshotRecord> records = eightMeterRows(5000);
    const std::vector<SnapshotEntry> columns = records.front().entries;
    const AppPalette palette = AppPalette::dark(0xFFB3261E);
    const RecordChartPainter painter(palette, lookupAppLocalizations("zh"));
    const RecordChartContent content{records, columns, RecordChartKind::overTime, "", ""};
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::black);
        QPainter qpainter(&target);
        qpainter.scale(2, 2);
        painter.paint(qpainter, QRectF(0, 0, 960, 540), content);
    }
    benchmark::DoNotOptimize(target.constBits());
}
BENCHMARK(recordChartFullWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The lab sheet of 5000 rows of eight meters, the XY plot of two of them on its first page.
void labSheetPdf(benchmark::State& state) {
    const std::vector<SnapshotRecord> records = eightMeterRows(static_cast<int>(state.range(0)));
    const std::vector<SnapshotEntry> columns = records.front().entries;
    const AppPalette palette = AppPalette::light(0xFFB3261E);
    const LabSheet sheet(palette, lookupAppLocalizations("zh"));
    const LabSheetContent content{
        "欧姆定律",
        records.back().time,
        {records, columns, RecordChartKind::xy, "meter-0#0", "meter-1#0"}};
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = static_cast<std::size_t>(sheet.pdf(content).size());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(labSheetPdf)
    ->Arg(20)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
