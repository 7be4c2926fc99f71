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

// A 400 × 300 trend card after a full minute of readings, one in each of its 600 slots or ten in
// each at 100 readings a second.
class MinuteOfReadings {
public:
    explicit MinuteOfReadings(std::int64_t perSlot)
        : perSlot_(perSlot),
          card_(new SensorCard(
              sensor_.controller(), [] {}, &bench_.root)) {
        bench_.start(sensor_, testing::voltmeterInfo(0x10), true);
        card_->setGeometry(20, 20, 400, 300);
        card_->setMode(DisplayMode::trend);
        bench_.root.show();
        for (int i = 0; i < 600 * perSlot_; ++i) {
            next();
        }
        bench_.settle();
    }
    MinuteOfReadings(const MinuteOfReadings&) = delete;
    MinuteOfReadings& operator=(const MinuteOfReadings&) = delete;
    ~MinuteOfReadings() { delete card_; }

    // One more reading, a slot's share of time later: the window slides.
    void next() {
        const double phase = static_cast<double>(count_++) / (8.0 * static_cast<double>(perSlot_));
        sensor_.measure(0, static_cast<std::int32_t>(1000 + 800 * std::sin(phase)));
        bench_.loop.advance(std::chrono::milliseconds(100 / perSlot_));
    }
    SensorCard& card() { return *card_; }
    testing::CardTestBench& bench() { return bench_; }

private:
    testing::CardTestBench bench_;
    ScriptedSensor& sensor_ = bench_.scriptedSensor();
    std::int64_t perSlot_;
    std::int64_t count_ = 0;
    SensorCard* card_;
};

// The whole body's repaint.
void trendCardRepaint(benchmark::State& state) {
    MinuteOfReadings minute(state.range(0));
    for (auto _ : state) {
        minute.card().body().repaint();
    }
}
BENCHMARK(trendCardRepaint)
    ->ArgName("readingsPerSlot")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// One more reading: the card's rebuild and the repaint of what changed, as `cardReading`.
void trendCardReading(benchmark::State& state) {
    MinuteOfReadings minute(state.range(0));
    for (auto _ : state) {
        minute.next();
        minute.bench().settle();
    }
}
BENCHMARK(trendCardReading)
    ->ArgName("readingsPerSlot")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
