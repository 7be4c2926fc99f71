#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <map>
#include <memory>

#include "app/app_model_container.h"
#include "base/manual_event_loop.h"
#include "data/sensor_repository.h"
#include "data/transport/demo_sensor.h"
#include "host/channel_messenger.h"
#include "tests/support/fake_app_ports.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// The composed application on a virtual clock, its window 1920 × 1080 with eight simulated
// sensors streaming.
class StreamingDashboard {
public:
    StreamingDashboard() {
        window().resize(1920, 1080);
        window().show();
        auto& repository = readModel<SensorRepository>(window());
        for (int index = 0; index < 8; ++index) {
            startWithoutWaiting(repository.addDemoSensor(index % 2 == 0 ? ChannelKind::voltage
                                                                        : ChannelKind::current));
            loop.advance(1s);
        }
        QApplication::processEvents();
    }

    QWidget& window() { return application.root(); }

    // Lets every sensor send its next reading.
    void nextReadings() { loop.advance(std::chrono::seconds(1) / DemoSpec{}.defaultRateHz); }

    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    FakeAppPorts ports{loop};
    AppModelContainer application{ports.on(loop, messenger)};
};

// Counts the paint events of each widget class while installed on the application.
class PaintCounter : public QObject {
public:
    std::map<QString, int> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++painted[QString::fromLatin1(watched->metaObject()->className())];
        }
        return false;
    }
};

// A whole frame of the dashboard with new readings on all eight cards, painted into an image.
void dashboardFullFrame(benchmark::State& state) {
    StreamingDashboard dashboard;
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        dashboard.nextReadings();
        QPainter painter(&frame);
        dashboard.window().render(&painter);
    }
    benchmark::DoNotOptimize(frame.constBits());
}
BENCHMARK(dashboardFullFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// One sensor's reading arriving while the others stay quiet: the repaints Qt carries out for
// it. The counters give the widgets painted per reading, by kind.
void dashboardOneReading(benchmark::State& state) {
    StreamingDashboard dashboard;
    auto sensors = readModel<SensorRepository>(dashboard.window()).sensors();
    for (std::size_t index = 1; index < sensors.size(); ++index) {
        startWithoutWaiting(sensors[index]->stopStream());
    }
    dashboard.loop.advance(1s);
    QApplication::processEvents();

    PaintCounter counter;
    qApp->installEventFilter(&counter);
    std::int64_t readings = 0;
    for (auto _ : state) {
        dashboard.nextReadings();
        QApplication::processEvents();
        ++readings;
    }
    qApp->removeEventFilter(&counter);
    int total = 0;
    for (const auto& [name, count] : counter.painted) {
        state.counters[name.toStdString()] =
            benchmark::Counter(static_cast<double>(count) / static_cast<double>(readings));
        total += count;
    }
    state.counters["widgetsPerReading"] =
        benchmark::Counter(static_cast<double>(total) / static_cast<double>(readings));
}
BENCHMARK(dashboardOneReading)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Eight sensors streaming at 10 readings a second: each iteration is 100 ms of their clock, its
// eight readings, the refreshes they cause and the frame that shows them. Fixed iteration counts,
// so that instruction counts of the two runs give one such step (valgrind --tool=callgrind).
void dashboardStreaming(benchmark::State& state) {
    StreamingDashboard dashboard;
    for (auto _ : state) {
        dashboard.nextReadings();
        QApplication::processEvents();
    }
}
BENCHMARK(dashboardStreaming)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(dashboardStreaming)->Unit(benchmark::kMicrosecond)->Iterations(110);

}  // namespace
}  // namespace quorvel
