#include <benchmark/benchmark.h>

#include <QApplication>

#include "tests/ui/features/card/card_test_bench.h"
#include "ui/features/card/sensor_card.h"

namespace quorvel {
namespace {

// One reading arriving at a 400 × 300 card in the given mode: the sensor's bytes through the
// session and controller, the card's rebuild, and the repaint of what changed.
void cardReading(benchmark::State& state) {
    testing::CardTestBench bench;
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, testing::voltmeterInfo(0x10), true);
    auto* card = new SensorCard(
        sensor.controller(), [] {}, &bench.root);
    card->setGeometry(20, 20, 400, 300);
    card->setMode(static_cast<DisplayMode>(state.range(0)));
    bench.root.show();
    bench.settle();
    std::int32_t raw = 0;
    for (auto _ : state) {
        raw = (raw + 37) % 2000;
        bench.measure(sensor, 0, raw);
    }
    delete card;
}
BENCHMARK(cardReading)
    ->ArgName("mode")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
