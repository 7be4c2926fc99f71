#include <QApplication>
#include <QDir>
#include <cstdio>

#include "base/manual_event_loop.h"
#include "data/sensor_repository.h"
#include "host/channel_messenger.h"
#include "ui/core/app_model_container.h"
#include "ui/features/dashboard/dashboard_page.h"
#include "ui/features/dashboard/sensor_rail.h"
#include "ui/logic/accent_option.h"
#include "ui/widgets/icon_tile.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

struct Scene {
    const char* name;
    int width;
    int height;
    int sensors;
    bool english;
    ThemeMode mode;
    std::uint32_t accent;
    // The tile whose detail panel is open, or -1.
    int hoveredTile;
};

// Shows one scene of the dashboard with simulated sensors and saves the window as a PNG.
void render(const Scene& scene, const QDir& folder) {
    ManualEventLoop loop;
    ChannelMessenger messenger(loop);
    AppModelContainer application(loop, messenger, nullptr, false);
    QuorvelApp& window = application.root();
    readModel<LocaleController>(window).setEnglish(scene.english);
    readModel<ThemeController>(window).setMode(scene.mode);
    readModel<ThemeController>(window).setAccent(scene.accent);
    window.resize(scene.width, scene.height);
    window.show();
    auto& repository = readModel<SensorRepository>(window);
    for (int index = 0; index < scene.sensors; ++index) {
        startWithoutWaiting(
            repository.addDemoSensor(index % 2 == 0 ? ChannelKind::voltage : ChannelKind::current));
        loop.advance(1s);
    }
    loop.advance(2s);
    QApplication::processEvents();
    if (scene.hoveredTile >= 0) {
        window.dashboard()
            .rail()
            .tiles()
            .at(static_cast<std::size_t>(scene.hoveredTile))
            ->onEnter();
        QApplication::processEvents();
    }
    const QString path = folder.filePath(QString::fromLatin1(scene.name) + ".png");
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

}  // namespace
}  // namespace quorvel

// Renders the dashboard in the situations a class meets it (empty, a few and eight sensors,
// small windows, an open detail panel, both languages, both brightnesses, two accents) to PNG
// files, so that it can be looked at without a display: quorvel_dashboard_gallery <folder>.
int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    using quorvel::ThemeMode;
    const std::uint32_t orange = quorvel::accentOptions[0].color;
    const std::uint32_t teal = quorvel::accentOptions[3].color;
    const quorvel::Scene scenes[] = {
        {"zh-light-0", 1920, 1080, 0, false, ThemeMode::light, orange, -1},
        {"zh-light-1", 1920, 1080, 1, false, ThemeMode::light, orange, -1},
        {"zh-light-3", 1920, 1080, 3, false, ThemeMode::light, orange, -1},
        {"zh-light-8", 1920, 1080, 8, false, ThemeMode::light, orange, -1},
        {"en-dark-8", 1920, 1080, 8, true, ThemeMode::dark, orange, -1},
        {"en-dark-3-teal", 1920, 1080, 3, true, ThemeMode::dark, teal, -1},
        {"zh-light-3-teal", 1366, 768, 3, false, ThemeMode::light, teal, -1},
        {"zh-compact-3", 860, 600, 3, false, ThemeMode::light, orange, -1},
        {"en-narrow-2", 700, 560, 2, true, ThemeMode::light, orange, -1},
        {"zh-minimum-0", 480, 408, 0, false, ThemeMode::light, orange, -1},
        {"en-panel-light", 1280, 720, 3, true, ThemeMode::light, orange, 1},
        {"zh-panel-dark", 1280, 720, 8, false, ThemeMode::dark, orange, 7},
    };
    for (const quorvel::Scene& scene : scenes) {
        quorvel::render(scene, folder);
    }
    return 0;
}
