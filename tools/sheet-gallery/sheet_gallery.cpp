#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/transport/demo_transport.h"
#include "host/channel_messenger.h"
#include "host/fullscreen_service.h"
#include "host/window_size_service.h"
#include "tests/support/fake_bluetooth_transport.h"
#include "tests/support/fake_path_service.h"
#include "ui/core/active_theme.h"
#include "ui/core/app_models.h"
#include "ui/features/sheets/add_sensor_menu.h"
#include "ui/features/sheets/add_sensor_sheet.h"
#include "ui/features/sheets/confirm_dialog.h"
#include "ui/features/sheets/device_row.h"
#include "ui/features/sheets/live_button.h"
#include "ui/features/sheets/modal_layer.h"
#include "ui/features/sheets/record_sheet.h"
#include "ui/features/sheets/settings_sheet.h"
#include "ui/features/sheets/virtual_sensor_sheet.h"
#include "ui/logic/fullscreen_controller.h"
#include "ui/logic/locale_controller.h"
#include "ui/logic/theme_controller.h"

// Renders every sheet in both languages and brightnesses at 1280 x 720 and at the smallest
// window to PNG files, so that they can be looked at without a display:
// quorvel_sheet_gallery <folder>.
namespace quorvel {
namespace {

using namespace std::chrono_literals;

struct Bench {
    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    std::unique_ptr<ThemeController> theme = ThemeController::load(nullptr);
    std::unique_ptr<LocaleController> locale = LocaleController::load(nullptr);
    FullscreenService fullscreenService{messenger};
    FullscreenController fullscreen{fullscreenService};
    WindowSizeService windowSize{messenger};
    FakePathService paths;
    DataRecorder recorder{loop, paths};
    DemoTransport demo{loop};
    FakeBluetoothTransport bluetooth{loop};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    ActiveTheme activeTheme{*theme, false};
    AppModels models{*theme, *locale, fullscreen, recorder, *repository, windowSize, activeTheme};
    QWidget window;

    Bench() {
        models.publishTo(window);
        window.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&window);
        auto* behind = new QLabel("Quorvel", &window);
        behind->setAlignment(Qt::AlignCenter);
        layout->addWidget(behind);
        window.show();
        for (int i = 0; i < 3; ++i) {
            startWithoutWaiting(
                repository->addDemoSensor(i == 1 ? ChannelKind::current : ChannelKind::voltage));
            loop.advance(1s);
        }
        loop.advance(2s);
        for (int i = 0; i < 11; ++i) {
            repository->recordSnapshot();
            loop.advance(1s);
        }
    }
};

void save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

}  // namespace
}  // namespace quorvel

int main(int argc, char* argv[]) {
    using namespace quorvel;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    Bench bench;
    const std::pair<const char*, std::function<void(Bench&)>> sheets[] = {
        {"menu", [](Bench& b) { AddSensorMenu::open(b.window, [](AddSensorChoice) {}); }},
        {"bluetooth",
         [](Bench& b) {
             AddSensorSheet& sheet = AddSensorSheet::open(b.window);
             QApplication::processEvents();
             b.bluetooth.discover("AA:01", "QV-Volt 电压表", -58);
             b.bluetooth.discover("AA:02", "A sensor with a really long advertised name", {});
             b.bluetooth.connectFailure = "CONTROL 特征值不可写";
             sheet.rows()[0]->connectButton().click();
             b.loop.advance(1s);
             b.bluetooth.connectFailure.clear();
         }},
        {"scanning",
         [](Bench& b) {
             AddSensorSheet::open(b.window);
             QApplication::processEvents();
         }},
        {"virtual", [](Bench& b) { VirtualSensorSheet::open(b.window); }},
        {"settings", [](Bench& b) { SettingsSheet::open(b.window, [] {}); }},
        {"records", [](Bench& b) { RecordSheet::open(b.window); }},
        {"confirm",
         [](Bench& b) {
             RecordSheet& sheet = RecordSheet::open(b.window);
             ConfirmDialog::open(
                 sheet,
                 {.title =
                      [](const AppLocalizations& l) {
                          return QString::fromStdString(l.clearAllRecordsQuestion());
                      },
                  .message =
                      [](const AppLocalizations& l) {
                          return QString::fromStdString(l.clearRecordsWarning());
                      },
                  .cancel =
                      [](const AppLocalizations& l) { return QString::fromStdString(l.cancel()); },
                  .confirm =
                      [](const AppLocalizations& l) {
                          return QString::fromStdString(l.clearRecords());
                      }},
                 [] {});
         }},
    };
    for (const QSize size : {QSize(1280, 720), QSize(480, 408)}) {
        bench.window.resize(size);
        for (const bool english : {false, true}) {
            bench.locale->setEnglish(english);
            for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
                bench.theme->setMode(mode);
                for (const auto& [name, open] : sheets) {
                    open(bench);
                    save(bench.window,
                         folder.filePath(QStringLiteral("%1-%2-%3-%4.png")
                                             .arg(name)
                                             .arg(english ? "en" : "zh")
                                             .arg(mode == ThemeMode::dark ? "dark" : "light")
                                             .arg(size.width())));
                    for (ModalLayer* layer : bench.window.findChildren<ModalLayer*>()) {
                        layer->close();
                    }
                    QApplication::processEvents();
                    bench.loop.advance(13s);
                }
            }
        }
    }
    for (const auto& sensor : bench.repository->sensors()) {
        bench.repository->remove(sensor->sensor().id);
    }
    bench.loop.advance(1s);
    return 0;
}
