#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>

#include "app/app_model_container.h"
#include "base/manual_event_loop.h"
#include "data/sensor_repository.h"
#include "host/channel_messenger.h"
#include "tests/support/fake_app_ports.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// The composed application at 1920 × 1080 with eight simulated sensors, its switches taking
// effect at once, so that a switch is the call and one frame painted in the new theme.
class SwitchingDashboard {
public:
    SwitchingDashboard() {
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

    // The frame after a switch: the events the switch posted, then the whole window painted.
    void paintFrame() {
        QApplication::processEvents();
        QPainter painter(&frame);
        window().render(&painter);
    }

    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    FakeAppPorts ports{loop};
    AppModelContainer application{ports.on(loop, messenger)};
    QImage frame{1920, 1080, QImage::Format_ARGB32_Premultiplied};
};

// A switch from light to dark and back, timed with or without the frame that follows it.
void themeSwitch(benchmark::State& state, bool withFrame) {
    SwitchingDashboard dashboard;
    auto& theme = readModel<ThemeController>(dashboard.window());
    theme.setMode(ThemeMode::light);
    dashboard.paintFrame();
    bool dark = false;
    for (auto _ : state) {
        dark = !dark;
        theme.setMode(dark ? ThemeMode::dark : ThemeMode::light);
        if (withFrame) {
            dashboard.paintFrame();
        } else {
            state.PauseTiming();
            dashboard.paintFrame();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(dashboard.frame.constBits());
}

void themeSwitchCall(benchmark::State& state) {
    themeSwitch(state, false);
}
BENCHMARK(themeSwitchCall)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void themeSwitchAndFrame(benchmark::State& state) {
    themeSwitch(state, true);
}
BENCHMARK(themeSwitchAndFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// A switch between Chinese and English and the frame that follows it.
void languageSwitchAndFrame(benchmark::State& state) {
    SwitchingDashboard dashboard;
    auto& locale = readModel<LocaleController>(dashboard.window());
    dashboard.paintFrame();
    for (auto _ : state) {
        locale.toggle();
        dashboard.paintFrame();
    }
    benchmark::DoNotOptimize(dashboard.frame.constBits());
}
BENCHMARK(languageSwitchAndFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvel
