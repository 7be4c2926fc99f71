#include <QApplication>
#include <QScrollArea>
#include <vector>

#include "app/app_model_container.h"
#include "base/manual_event_loop.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"
#include "host/channel_messenger.h"
#include "tests/support/fake_app_ports.h"
#include "tools/gallery/screen_gallery.h"
#include "ui/features/dashboard/dashboard_page.h"
#include "ui/features/rail/icon_tile.h"
#include "ui/features/rail/sensor_rail.h"
#include "ui/features/records/record_dock.h"
#include "ui/features/records/timed_record_dialog.h"
#include "ui/logic/accent_option.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

struct Scene {
    const char* name;
    std::vector<QSize> sizes;
    int sensors;
    std::uint32_t accent;
    // The tile whose detail panel is open, or -1.
    int hoveredTile;
    // A timed recording under way, its dialog open, or a run ended by removing every sensor.
    enum class Timed { none, running, dialog, sensorsRemoved } timed;
};

// Shows one scene of the dashboard with simulated sensors and saves the window as a PNG.
void render(const Scene& scene, const ScreenGallery::Shot& shot) {
    ManualEventLoop loop;
    ChannelMessenger messenger(loop);
    FakeAppPorts ports(loop);
    AppModelContainer application(ports.on(loop, messenger));
    QuorvelApp& window = application.root();
    shot.applyTo(window);
    readModel<ThemeController>(window).setAccent(scene.accent);
    window.resize(shot.size);
    window.show();
    auto& repository = readModel<SensorRepository>(window);
    for (int index = 0; index < scene.sensors; ++index) {
        startWithoutWaiting(
            repository.addDemoSensor(index % 2 == 0 ? ChannelKind::voltage : ChannelKind::current));
        loop.advance(1s);
    }
    loop.advance(2s);
    if (scene.timed == Scene::Timed::running) {
        readModel<TimedRecorder>(window).start(2s, 50);
        loop.advance(24s);
    } else if (scene.timed == Scene::Timed::dialog) {
        TimedRecordDialog::open(window.dashboard().dock());
    } else if (scene.timed == Scene::Timed::sensorsRemoved) {
        readModel<TimedRecorder>(window).start(2s);
        loop.advance(10s);
        for (const auto& sensor : repository.sensors()) {
            repository.remove(sensor->sensor().id);
        }
        loop.advance(1s);
    }
    QApplication::processEvents();
    if (scene.hoveredTile >= 0) {
        SensorRail& rail = window.dashboard().rail();
        IconTile& tile = *rail.tiles().at(static_cast<std::size_t>(scene.hoveredTile));
        // The list knows how far it scrolls once its layouts have run.
        QApplication::processEvents();
        rail.tileList().ensureWidgetVisible(&tile, 0, 0);
        QApplication::processEvents();
        tile.onEnter();
        QApplication::processEvents();
    }
    shot.save(window);
}

}  // namespace
}  // namespace quorvel

// Renders the dashboard in the situations a class meets it (empty, a few and eight sensors,
// small windows and the smallest for eight, an open detail panel, two accents, a timed recording
// and its dialog) in both languages and brightnesses to PNG files, so that it can be looked at
// without a display: quorvel_dashboard_gallery <folder>.
int main(int argc, char* argv[]) {
    using namespace quorvel;
    const ScreenGallery screens(argc, argv);
    const std::uint32_t orange = accentOptions[0].color;
    const std::uint32_t teal = accentOptions[3].color;
    const std::vector<Scene> scenes = {
        {"empty", {QSize(1920, 1080), QSize(480, 408)}, 0, orange, -1, Scene::Timed::none},
        {"one", {QSize(1920, 1080)}, 1, orange, -1, Scene::Timed::none},
        {"three",
         {QSize(1920, 1080), QSize(1366, 768), QSize(860, 600)},
         3,
         orange,
         -1,
         Scene::Timed::none},
        {"eight",
         {QSize(1920, 1080), QSize(1280, 720), QSize(1226, 518)},
         8,
         orange,
         -1,
         Scene::Timed::none},
        {"two", {QSize(700, 560)}, 2, orange, -1, Scene::Timed::none},
        {"three-teal", {QSize(1366, 768)}, 3, teal, -1, Scene::Timed::none},
        {"panel", {QSize(1280, 720)}, 3, orange, 1, Scene::Timed::none},
        {"panel-eight", {QSize(1280, 720)}, 8, orange, 7, Scene::Timed::none},
        {"timed-run",
         {QSize(1920, 1080), QSize(1280, 720), QSize(480, 408)},
         2,
         orange,
         -1,
         Scene::Timed::running},
        {"timed-dialog", {QSize(1280, 720), QSize(480, 408)}, 2, orange, -1, Scene::Timed::dialog},
        {"sensors-removed",
         {QSize(1920, 1080), QSize(480, 408)},
         2,
         orange,
         -1,
         Scene::Timed::sensorsRemoved},
    };
    for (const Scene& scene : scenes) {
        screens.render(scene.name, scene.sizes,
                       [&scene](const ScreenGallery::Shot& shot) { render(scene, shot); });
    }
    return screens.exitStatus();
}
