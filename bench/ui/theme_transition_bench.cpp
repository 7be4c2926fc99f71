#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "app/app_model_container.h"
#include "base/subscription.h"
#include "host/channel_messenger.h"
#include "platform/qt_event_loop.h"
#include "tests/support/fake_app_ports.h"
#include "ui/logic/theme_controller.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/painting.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

// A painted widget that, like the cards and gauges, draws with the palette on screen.
class PaletteSwatch : public QWidget {
public:
    explicit PaletteSwatch(QWidget& parent) : QWidget(&parent) { watchAppearance(*this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const AppPalette& palette = appPalette(*this);
        painter.setPen(qColor(palette.border));
        painter.setBrush(qColor(palette.surface));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 16, 16);
        painter.setPen(qColor(palette.textPrimary));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("1.234 V"));
    }
};

// Runs the event loop until the transition has reached its target and the last frame is painted.
void finishTransition(const ActiveTheme& active) {
    while (active.theme() != active.target()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QApplication::processEvents();
}

// One switch from light to dark, animated, with 20 widgets on screen: ten styled buttons and ten
// painted widgets. CPU time is the work of the whole switch; its wall time is the 200 ms the
// animation lasts plus any stall. With `restyleEveryFrame` a listener sets an application style
// sheet on every frame: what re-styling, instead of repainting, would cost.
void lightToDarkWithTwentyWidgets(benchmark::State& state, bool restyleEveryFrame) {
    QtEventLoop loop;
    ChannelMessenger messenger(loop);
    FakeAppPorts ports(loop);
    AppModelContainer container(ports.on(loop, messenger, nullptr, true));
    auto* page = new QWidget(&container.root());
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < 10; ++i) {
        auto* button = new QPushButton(QStringLiteral("Button %1").arg(i), page);
        button->setProperty("variant", i % 2 == 0 ? "filled" : "outlined");
        grid->addWidget(button, i / 5, i % 5);
        grid->addWidget(new PaletteSwatch(*page), 2 + i / 5, i % 5);
    }
    container.root().setCentralWidget(page);
    container.root().resize(1280, 720);
    container.root().show();
    auto& theme = readModel<ThemeController>(container.root());
    auto& active = readModel<ActiveTheme>(container.root());
    theme.setMode(ThemeMode::light);
    finishTransition(active);
    Subscription restyling;
    if (restyleEveryFrame) {
        restyling = active.addListener([&active] {
            qApp->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; }")
                                    .arg(cssColor(active.palette().textPrimary),
                                         cssColor(active.palette().surface)));
        });
    }

    for (auto _ : state) {
        theme.setMode(ThemeMode::dark);
        finishTransition(active);
        state.PauseTiming();
        theme.setMode(ThemeMode::light);
        finishTransition(active);
        state.ResumeTiming();
    }
}

void themeSwitchRestylingOnce(benchmark::State& state) {
    lightToDarkWithTwentyWidgets(state, false);
}
BENCHMARK(themeSwitchRestylingOnce)->Unit(benchmark::kMillisecond)->Iterations(10);

void themeSwitchRestylingEveryFrame(benchmark::State& state) {
    lightToDarkWithTwentyWidgets(state, true);
}
BENCHMARK(themeSwitchRestylingEveryFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace quorvel
