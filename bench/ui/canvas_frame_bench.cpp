#include <benchmark/benchmark.h>

#include <QImage>
#include <QVariantAnimation>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/published_models.h"
#include "tests/ui/features/canvas/stand_in_card.h"
#include "ui/features/canvas/canvas_slot.h"
#include "ui/features/canvas/sensor_canvas.h"

namespace quorvel {
namespace {

// One frame of the settle animation on a 1920 × 1080 canvas with eight cards: every card
// moves to its next animated rectangle and the canvas with its cards is painted.
void canvasAnimationFrame(benchmark::State& state) {
    PublishedModels models(true);
    QWidget& root = models.window;
    root.resize(1920, 1080);
    SensorCanvas canvas(
        [](const std::shared_ptr<SensorController>& sensor, std::function<void()> onRemove,
           QWidget* parent) { return new StandInCard(sensor, std::move(onRemove), parent); },
        [](const std::string&) {}, &root);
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
BENCHMARK(canvasAnimationFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
