#include <QApplication>
#include <QScrollArea>
#include <vector>

#include "app/app_model_container.h"
#include "base/manual_event_loop.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"
#include "host/channel_messenger.h"
#include "host/method_channel.h"
#include "host/window_channel.h"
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
    // A timed recording under way, its dialog open, a run ended by removing every sensor, or the
    // question before ending the program (the window closed on a desktop without a tray).
    enum class Extra { none, timedRun, timedDialog, sensorsRemoved, exitQuestion } extra;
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
    if (scene.extra == Scene::Extra::timedRun) {
        readModel<TimedRecorder>(window).start(2s, 50);
        loop.advance(24s);
    } else if (scene.extra == Scene::Extra::timedDialog) {
        TimedRecordDialog::open(window.dashboard().dock());
    } else if (scene.extra == Scene::Extra::sensorsRemoved) {
        readModel<TimedRecorder>(window).start(2s);
        loop.advance(10s);
        for (const auto& sensor : repository.sensors()) {
            repository.remove(sensor->sensor().id);
        }
        loop.advance(1s);
    } else if (scene.extra == Scene::Extra::exitQuestion) {
        const MethodChannel program(messenger, std::string(windowEventsChannelName));
        startWithoutWaiting(program.invokeMethod(std::string(closeRequestedMethod)));
        loop.runUntilIdle();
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
// small windows, the smallest for eight and a projector, an open detail panel, two accents, a timed
// recording and its dialog, the question before ending) in both languages and brightnesses to PNG
// files, so that it can be looked at without a display: quorvel_dashboard_gallery <folder>.
int main(int argc, char* argv[]) {
    using namespace quorvel;
    const ScreenGallery screens(argc, argv);
    const std::uint32_t orange = accentOptions[0].color;
    const std::uint32_t teal = accentOptions[3].color;
    const std::vector<Scene> scenes = {
        {"empty", {QSize(1920, 1080), QSize(480, 408)}, 0, orange, -1, Scene::Extra::none},
        {"one", {QSize(1920, 1080)}, 1, orange, -1, Scene::Extra::none},
        {"three",
         {QSize(1920, 1080), QSize(1366, 768), QSize(860, 600)},
         3,
         orange,
         -1,
         Scene::Extra::none},
        {"eight",
         {QSize(1920, 1080), QSize(1280, 720), QSize(1226, 518)},
         8,
         orange,
         -1,
         Scene::Extra::none},
        {"two", {QSize(700, 560)}, 2, orange, -1, Scene::Extra::none},
        {"three-teal", {QSize(1366, 768)}, 3, teal, -1, Scene::Extra::none},
        {"panel", {QSize(1280, 720)}, 3, orange, 1, Scene::Extra::none},
        {"panel-eight", {QSize(1280, 720)}, 8, orange, 7, Scene::Extra::none},
        {"timed-run",
         {QSize(1920, 1080), QSize(1280, 720), QSize(480, 408)},
         2,
         orange,
         -1,
         Scene::Extra::timedRun},
        {"timed-dialog",
         {QSize(1280, 720), QSize(480, 408)},
         2,
         orange,
         -1,
         Scene::Extra::timedDialog},
        // A 1024 x 768 projector: the window keeps within the screen and the cards scroll.
        {"eight-projector", {QSize(1016, 700)}, 8, orange, -1, Scene::Extra::none},
        {"sensors-removed",
         {QSize(1920, 1080), QSize(480, 408)},
         2,
         orange,
         -1,
         Scene::Extra::sensorsRemoved},
        {"exit-question",
         {QSize(1280, 720), QSize(480, 408)},
         2,
         orange,
         -1,
         Scene::Extra::exitQuestion},
    };
    for (const Scene& scene : scenes) {
        screens.render(scene.name, scene.sizes,
                       [&scene](const ScreenGallery::Shot& shot) { render(scene, shot); });
    }
    return screens.exitStatus();
}
