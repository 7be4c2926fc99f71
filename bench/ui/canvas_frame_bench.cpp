#include <benchmark/benchmark.h>

#include <QImage>
#include <QVariantAnimation>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/published_models.h"
#include "tests/support/stand_in_card.h"
#include "ui/features/canvas/canvas_slot.h"
#include "ui/features/canvas/sensor_canvas.h"
#include "ui/features/card/sensor_card.h"

namespace quorvel {
namespace {

// One frame of the settle animation on a 1920 × 1080 canvas with eight cards: every card
// moves to its next animated rectangle and the canvas with its cards is painted.
void animationFrame(benchmark::State& state, const SensorCanvas::CardFactory& makeCard) {
    PublishedModels models(true);
    QWidget& root = models.window;
    root.resize(1920, 1080);
    SensorCanvas canvas(
        makeCard, [](const std::string&) {}, &root);
    canvas.setGeometry(0, 0, 1920, 1080);
    std::vector<std::shared_ptr<SensorController>> sensors;
    for (int i = 0; i < 8; ++i) {
        sensors.push_back(idleSensor(models.loop, "demo-" + std::to_string(i), "Sensor"));
    }
    canvas.setSensors(sensors);
    root.show();
    // A narrower area sends every card on its way; the animations are then stepped by hand.
    canvas.resize(1500, 1080);
    std::vector<QVariantAnimation*> animations;
    for (CanvasSlot* slot : canvas.findChildren<CanvasSlot*>()) {
        slot->animation().pause();
        animations.push_back(&slot->animation());
    }
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    int time = 0;
    for (auto _ : state) {
        time = (time + 16) % 170;
        for (QVariantAnimation* animation : animations) {
            animation->setCurrentTime(time);
        }
        canvas.render(&frame);
    }
    benchmark::DoNotOptimize(frame.constBits());
    state.counters["cards"] = static_cast<double>(animations.size());
}

// Plain stand-in cards: the canvas's own share of a frame.
void canvasAnimationFrame(benchmark::State& state) {
    animationFrame(state, [](const std::shared_ptr<SensorController>& sensor,
                             std::function<void()> onRemove, QWidget* parent) {
        return new StandInCard(sensor, std::move(onRemove), parent);
    });
}
BENCHMARK(canvasAnimationFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The sensor cards themselves, waiting for their first reading: header, mode switch, readout
// and shadow in every frame.
void canvasAnimationFrameWithSensorCards(benchmark::State& state) {
    animationFrame(
        state, [](const std::shared_ptr<SensorController>& sensor, std::function<void()> onRemove,
                  QWidget* parent) { return new SensorCard(sensor, std::move(onRemove), parent); });
}
BENCHMARK(canvasAnimationFrameWithSensorCards)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
