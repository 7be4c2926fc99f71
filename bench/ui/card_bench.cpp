#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "tests/ui/features/card/card_test_bench.h"
#include "ui/features/card/card_body.h"
#include "ui/features/card/sensor_card.h"

namespace quorvel {
namespace {

// One reading arriving at a 400 × 300 card in the given mode (digital, analog, hybrid, trend): the
// sensor's bytes through the session and controller, the card's rebuild, and the repaint of what
// changed.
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
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// One repaint of a 400 × 300 trend card's body after a full minute of readings, one in each of
// its 600 slots, or ten in each at 100 readings a second.
void trendCardRepaint(benchmark::State& state) {
    testing::CardTestBench bench;
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, testing::voltmeterInfo(0x10), true);
    auto* card = new SensorCard(
        sensor.controller(), [] {}, &bench.root);
    card->setGeometry(20, 20, 400, 300);
    card->setMode(DisplayMode::trend);
    bench.root.show();
    const auto perSlot = state.range(0);
    for (int i = 0; i < 600 * perSlot; ++i) {
        sensor.measure(0, static_cast<std::int32_t>(
                              1000 + 800 * std::sin(i / (8.0 * static_cast<double>(perSlot)))));
        bench.loop.advance(std::chrono::milliseconds(100 / perSlot));
    }
    bench.settle();
    for (auto _ : state) {
        card->body().repaint();
    }
    delete card;
}
BENCHMARK(trendCardRepaint)
    ->ArgName("readingsPerSlot")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
