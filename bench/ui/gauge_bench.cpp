#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "ui/features/card/gauge_painter.h"
#include "ui/widgets/meter_glyph.h"

namespace quorvel {
namespace {

// A 400 × 300 gauge from 0 to 3.3 V, painted once per iteration after `change` adjusts its
// inputs.
template <typename Change>
void paintGauge(benchmark::State& state, Change change) {
    QImage target(400, 300, QImage::Format_ARGB32_Premultiplied);
    GaugePainter painter;
    GaugeInputs inputs{.value = 1,
                       .min = 0,
                       .max = 3.3,
                       .decimals = 2,
                       .color = QColor(0x33, 0x66, 0xCC),
                       .unit = "V",
                       .textPrimary = QColor(0x0F, 0x1B, 0x2D),
                       .textMuted = QColor(0x64, 0x74, 0x8B),
                       .surface = Qt::white};
    int step = 0;
    for (auto _ : state) {
        change(inputs, step++);
        painter.setInputs(inputs);
        target.fill(Qt::transparent);
        QPainter qpainter(&target);
        painter.paint(qpainter, QSizeF(400, 300));
    }
    benchmark::DoNotOptimize(target.constBits());
}

// One gauge repainted with a new value each time: the scale, ticks and labels come from the
// cached image, the value arc, needle and hub are drawn afresh.
void gaugeNewValue(benchmark::State& state) {
    paintGauge(state, [](GaugeInputs& inputs, int step) { inputs.value = 0.01 * (step % 330); });
}
BENCHMARK(gaugeNewValue)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same with the statics drawn every time, for comparison (a new range or size).
void gaugeNewRange(benchmark::State& state) {
    paintGauge(state, [](GaugeInputs& inputs, int step) { inputs.max = 3.3 + (step % 2); });
}
BENCHMARK(gaugeNewRange)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void meterGlyph(benchmark::State& state) {
    QImage target(46, 46, QImage::Format_ARGB32_Premultiplied);
    const auto kind = static_cast<ChannelKind>(state.range(0));
    for (auto _ : state) {
        target.fill(Qt::transparent);
        QPainter qpainter(&target);
        MeterGlyph::paint(qpainter, QRectF(0, 0, 46, 46), kind, QColor(0xEA, 0x58, 0x0C));
    }
    benchmark::DoNotOptimize(target.constBits());
}
BENCHMARK(meterGlyph)
    ->Arg(static_cast<int>(ChannelKind::voltage))
    ->Arg(static_cast<int>(ChannelKind::temperature))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
