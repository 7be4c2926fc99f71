/*
 * Works through a table of scenes, where each entry gives a name, the sensors and records to
 * prepare, and a function that opens something on a bench. For each shot the gallery asks for,
 * main builds a new Bench on the shared fake models, runs the scene's function on it and saves the
 * window before the bench is destroyed. Scenes act through the fakes and the real buttons, so most
 * set up a device, port or failure first and click afterwards. A last set saves the charts' own
 * pictures instead of the window.
 */
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "data/transport/serial_failure_text.h"
#include "tests/support/published_models.h"
#include "tools/gallery/screen_gallery.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/add_sensor/add_sensor_menu.h"
#include "ui/features/add_sensor/add_sensor_sheet.h"
#include "ui/features/add_sensor/device_row.h"
#include "ui/features/add_sensor/virtual_sensor_sheet.h"
#include "ui/features/add_sensor/wired_sensor_sheet.h"
#include "ui/features/class_view/class_view_service.h"
#include "ui/features/class_view/class_view_sheet.h"
#include "ui/features/guide/guide_dialog.h"
#include "ui/features/records/lesson_history_sheet.h"
#include "ui/features/records/lesson_restore_offer.h"
#include "ui/features/records/record_chart.h"
#include "ui/features/records/record_chart_view.h"
#include "ui/features/records/record_sheet.h"
#include "ui/features/settings/settings_sheet.h"
#include "ui/modal/confirm_dialog.h"
#include "ui/modal/modal_layer.h"
#include "ui/shell/qt_string.h"

// Renders every sheet and dialog in both languages and brightnesses at 1280 x 720 and at the
// smallest window to PNG files, so that they can be looked at without a display:
// quorvel_sheet_gallery <folder>.
namespace quorvel {
namespace {

using namespace std::chrono_literals;

// A window with something behind the layers, `sensors` simulated sensors and `records` rows.
struct Bench : PublishedModels {
    // Language and brightness are applied before anything is built, and the window is sized and
    // shown before the first sensor is added. With three sensors and eleven records the loop
    // advances 3 s, then 2 s, then 11 s, so the records lie one second apart.
    Bench(const ScreenGallery::Shot& taken, int sensors, int records) : shot(taken) {
        shot.applyTo(window);
        window.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&window);
        auto* behind = new QLabel("Quorvel", &window);
        behind->setAlignment(Qt::AlignCenter);
        layout->addWidget(behind);
        window.resize(shot.size);
        window.show();
        for (int i = 0; i < sensors; ++i) {
            // The second sensor measures current and the others voltage. recordResistor depends on
            // this order, because it writes volts to entry 0 and amperes to entry 1.
            startWithoutWaiting(
                repository->addDemoSensor(i == 1 ? ChannelKind::current : ChannelKind::voltage));
            loop.advance(1s);
        }
        loop.advance(2s);
        for (int i = 0; i < records; ++i) {
            repository->recordSnapshot();
            loop.advance(1s);
        }
    }

    // Opens with `open` in the other language and brightness and then switches to the shot's,
    // so that what does not follow a switch shows.
    void openBeforeASwitch(const std::function<void()>& open) {
        // For an English dark shot this opens in the other language and in light mode, then ends
        // in English and dark. The picture should therefore match one that was opened directly in
        // the shot's settings.
        locale->setEnglish(!shot.english);
        theme->setMode(shot.mode == ThemeMode::dark ? ThemeMode::light : ThemeMode::dark);
        open();
        // Events queued by opening are handled while the opposite settings still hold. Without
        // this, that work could first run after the switch and hide a part that does not follow
        // it.
        QApplication::processEvents();
        shot.applyTo(window);
    }

    // Twenty rows of a 20 Ω resistor's voltage and current, read by the first two sensors with
    // a little noise, two seconds apart.
    void recordResistor() {
        // One real snapshot serves as a template for the entries, which saves building them by
        // hand. The bench needs at least two sensors, and the template is copied out before
        // clear() empties the recorder.
        repository->recordSnapshot();
        const SnapshotRecord sample = recorder.records().front();
        recorder.clear();
        // There is one value for each of the twenty rows, so the array and the loop below must
        // keep the same length. All the literals are doubles, since std::array deduces its type
        // only from elements of one type.
        const std::array noise{0.012,  -0.008, 0.004, -0.015, 0.009, 0.0,    -0.006,
                               0.011,  -0.003, 0.007, -0.012, 0.005, -0.009, 0.014,
                               -0.004, 0.002,  0.010, -0.007, 0.003, -0.011};
        for (int i = 0; i < 20; ++i) {
            SnapshotRecord row{sample.time + std::chrono::seconds(2 * i), sample.entries};
            // Runs from 0.5 V in the first row to 10 V in the last, which is stamped 38 s after
            // the first.
            const double volts = 0.5 + 0.5 * i;
            // Noise is scaled to at most 0.06 V and the result rounded to two decimals. In the
            // first row 0.5 + 0.012 * 4 = 0.548 becomes 0.55.
            row.entries[0].value =
                std::round((volts + noise[static_cast<std::size_t>(i)] * 4) * 100) / 100;
            // Reads the noise from the other end, so that the current's errors do not simply copy
            // the voltage's. In the first row 0.5 / 20 - 0.011 / 4 = 0.02225 becomes 0.022 A.
            row.entries[1].value =
                std::round((volts / 20 + noise[static_cast<std::size_t>(19 - i)] / 4) * 1000) /
                1000;
            recorder.addSnapshot(row);
        }
    }

    // The class view's dialog offering loopback, sharing on it when `sharing`.
    void openClassView(bool sharing) {
        ClassViewService& service = container.classView();
        service.setChoices(
            [] { return QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)}; });
        ClassViewSheet& sheet = ClassViewSheet::open(window);
        if (sharing) {
            sheet.shareButton().click();
        }
    }

    // Only a reference, so the shot must outlive the bench. Both callbacks in main keep to this by
    // making the bench a local of the call that receives the shot.
    const ScreenGallery::Shot& shot;
};

// Captures which text is meant, not the text itself. The string is looked up in whichever AppTexts
// is passed at each call, so the same function serves both languages.
LiveLabel::Text catalogue(std::string_view AppTexts::*text) {
    return [text](const AppTexts& l10n) { return qs(l10n.*text); };
}

struct Scene {
    // Passed to the gallery as the name of the set, and also decides in main whether the scene
    // gets a third, larger size.
    const char* name;
    int sensors;
    // Zero where the scene calls recordResistor, which clears the recorder and fills in its own
    // rows.
    int records;
    std::function<void(Bench&)> open;
};

}  // namespace
}  // namespace quorvel

int main(int argc, char* argv[]) {
    using namespace quorvel;
    // Points Qt's standard locations at test folders, away from the user's own data. It has to
    // come before anything asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
    const ScreenGallery screens(argc, argv);
    const std::vector<Scene> scenes = {
        {"menu", 3, 0, [](Bench& b) { AddSensorMenu::open(b.window, [](AddSensorChoice) {}); }},
        {"bluetooth-scanning", 3, 0, [](Bench& b) { AddSensorSheet::open(b.window); }},
        {"bluetooth-devices", 3, 0,
         [](Bench& b) {
             AddSensorSheet::open(b.window);
             // Lets events queued by opening the sheet run before the first device is announced.
             QApplication::processEvents();
             b.bluetooth.discover("AA:01", "QV-Volt 电压表", -58);
             b.bluetooth.discover("AA:02", "A sensor with a really long advertised name", {});
             b.loop.advance(1s);
         }},
        {"bluetooth-error", 3, 0,
         [](Bench& b) {
             AddSensorSheet& sheet = AddSensorSheet::open(b.window);
             QApplication::processEvents();
             b.bluetooth.discover("AA:01", "QV-Volt 电压表", -58);
             // Set before the click, because the click is what starts the connection that is to
             // fail. The row exists only because a device was discovered first.
             b.bluetooth.connectFailure = "CONTROL 特征值不可写";
             sheet.rows()[0]->connectButton().click();
             b.loop.advance(1s);
         }},
        {"bluetooth-connecting", 3, 0,
         [](Bench& b) {
             AddSensorSheet& sheet = AddSensorSheet::open(b.window);
             QApplication::processEvents();
             b.bluetooth.discover("AA:01", "QV-Volt 电压表", -58);
             // Advances by the whole scan duration before connecting, and holdConnects then keeps
             // the attempt pending, so the shot catches the row midway.
             b.loop.advance(SensorRepository::scanDuration);
             b.bluetooth.holdConnects = true;
             sheet.rows()[0]->connectButton().click();
             b.loop.advance(1s);
         }},
        {"wired-ports", 3, 0,
         [](Bench& b) {
             b.wired.listed = {FakeWiredTransport::usbPort("ttyUSB0"),
                               FakeWiredTransport::usbPort("ttyACM0")};
             // Only the second port gets a description and a manufacturer, so the list shows a
             // bare port beside a described one.
             b.wired.listed[1].description = "Arduino Uno";
             b.wired.listed[1].manufacturer = "Arduino (www.arduino.cc)";
             WiredSensorSheet::open(b.window);
         }},
        {"wired-none", 3, 0, [](Bench& b) { WiredSensorSheet::open(b.window); }},
        {"wired-error", 3, 0,
         [](Bench& b) {
             b.wired.listed = {FakeWiredTransport::usbPort("ttyUSB0")};
             b.wired.failure =
                 serialOpenFailureText(SerialOpenFailure::notPermitted, "ttyUSB0", true);
             WiredSensorSheet& sheet = WiredSensorSheet::open(b.window);
             sheet.rows()[0]->connectButton().click();
             b.loop.advance(1s);
         }},
        {"virtual", 3, 0, [](Bench& b) { VirtualSensorSheet::open(b.window); }},
        {"virtual-bluetooth-connecting", 7, 0,
         [](Bench& b) {
             // Seven simulated sensors and this one held connection make eight, the number that
             // the next scene reaches with simulated sensors alone.
             b.bluetooth.holdConnects = true;
             startWithoutWaiting(b.repository->connect(DiscoveredSensor{"AA:01", "电压表", -58}));
             b.loop.advance(1s);
             VirtualSensorSheet::open(b.window);
         }},
        {"virtual-full", 8, 0, [](Bench& b) { VirtualSensorSheet::open(b.window); }},
        {"settings", 3, 0, [](Bench& b) { SettingsSheet::open(b.window, [] {}); }},
        {"records", 3, 11, [](Bench& b) { RecordSheet::open(b.window); }},
        {"records-empty", 3, 0, [](Bench& b) { RecordSheet::open(b.window); }},
        {"records-over-time", 2, 0,
         [](Bench& b) {
             b.recordResistor();
             RecordSheet::open(b.window).showView(1);
         }},
        {"records-xy", 2, 0,
         [](Bench& b) {
             b.recordResistor();
             RecordSheet& sheet = RecordSheet::open(b.window);
             sheet.showView(1);
             // Segment 1 is the XY chart. The chart over time is what shows when the switch is
             // left alone, as in the scene before.
             sheet.chartView().kindSwitch().segment(1).click();
         }},
        {"records-three-meters", 3, 11, [](Bench& b) { RecordSheet::open(b.window).showView(1); }},
        {"records-eight-meters", 8, 30, [](Bench& b) { RecordSheet::open(b.window).showView(1); }},
        {"records-full-window", 8, 30,
         [](Bench& b) {
             RecordSheet& sheet = RecordSheet::open(b.window);
             sheet.showView(1);
             QApplication::processEvents();
             // Switches the third column's series, so the bench needs at least three columns; it
             // has eight sensors here.
             sheet.chartView().toggleSeries(b.recorder.columns()[2].columnKey());
             sheet.chartView().enlargeButton().click();
         }},
        {"records-reading", 2, 0,
         [](Bench& b) {
             b.recordResistor();
             RecordSheet& sheet = RecordSheet::open(b.window);
             sheet.showView(1);
             sheet.chartView().kindSwitch().segment(1).click();
             QApplication::processEvents();
             // Counted from zero, row 12 lies 24 s after the first and holds 6.46 V and 0.328 A.
             sheet.chartView().chart().setReadRow(12);
         }},
        {"lab-sheet-title", 2, 0,
         [](Bench& b) {
             b.recordResistor();
             RecordSheet& sheet = RecordSheet::open(b.window);
             sheet.showView(1);
             sheet.chartView().pdfButton().click();
         }},
        {"records-xy-origin", 2, 0,
         [](Bench& b) {
             b.recordResistor();
             RecordSheet& sheet = RecordSheet::open(b.window);
             sheet.showView(1);
             sheet.chartView().kindSwitch().segment(1).click();
             sheet.chartView().lineSwitch().segment(1).click();
         }},
        {"confirm", 3, 11,
         [](Bench& b) {
             RecordSheet& sheet = RecordSheet::open(b.window);
             // Opened on the sheet, not on the window, so the question belongs to the sheet it
             // covers. The confirm action is empty, and no record is cleared.
             ConfirmDialog::open(sheet,
                                 {.title = catalogue(&AppTexts::clearAllRecordsQuestion),
                                  .message = catalogue(&AppTexts::clearRecordsWarning),
                                  .cancel = catalogue(&AppTexts::cancel),
                                  .confirm = catalogue(&AppTexts::clearRecords)},
                                 [] {});
         }},
        {"records-earlier-lessons", 3, 11,
         [](Bench& b) {
             // Clearing ends the running lesson, so the bench's eleven rows become one earlier
             // lesson and the four recorded next become another.
             b.recorder.clear();
             for (int i = 0; i < 4; ++i) {
                 b.repository->recordSnapshot();
                 b.loop.advance(1s);
             }
             b.recorder.clear();
             LessonHistorySheet::open(b.window);
             b.settle();
         }},
        {"lesson-restore", 3, 6,
         [](Bench& b) {
             // The id is copied before clear(), while the lesson is still the running one. The six
             // records made by the bench ensure that there is a lesson to dereference.
             const LessonId left = *b.recorder.lesson();
             b.recorder.clear();
             // As a run that ended without clearing or exporting leaves it.
             b.lessonDatabase->stored.at(left).closed = false;
             LessonRestoreOffer::start(b.window);
             b.settle();
         }},
        {"guide", 0, 0, [](Bench& b) { showGuideDialog(b.window); }},
        {"switched-settings", 3, 0,
         [](Bench& b) { b.openBeforeASwitch([&b] { SettingsSheet::open(b.window, [] {}); }); }},
        {"switched-records", 3, 11,
         [](Bench& b) { b.openBeforeASwitch([&b] { RecordSheet::open(b.window); }); }},
        {"switched-records-xy", 2, 0,
         [](Bench& b) {
             b.recordResistor();
             // The chart is chosen before the switch, so the picture shows whether an XY chart
             // that is already open follows the new language and colours.
             b.openBeforeASwitch([&b] {
                 RecordSheet& sheet = RecordSheet::open(b.window);
                 sheet.showView(1);
                 sheet.chartView().kindSwitch().segment(1).click();
             });
         }},
        {"switched-bluetooth", 3, 0,
         [](Bench& b) {
             b.openBeforeASwitch([&b] {
                 AddSensorSheet::open(b.window);
                 QApplication::processEvents();
                 b.bluetooth.discover("AA:01", "QV-Volt 电压表", -58);
                 b.loop.advance(1s);
             });
         }},
        {"class-view-off", 3, 0, [](Bench& b) { b.openClassView(false); }},
        {"class-view", 3, 0, [](Bench& b) { b.openClassView(true); }},
        {"switched-guide", 0, 0,
         [](Bench& b) { b.openBeforeASwitch([&b] { showGuideDialog(b.window); }); }},
    };
    for (const Scene& scene : scenes) {
        std::vector<QSize> sizes{QSize(1280, 720), QSize(480, 408)};
        // The records at full size, and the class view as a projector shows it.
        if (QString(scene.name).startsWith("records-") || QString(scene.name) == "class-view") {
            // The hyphen matters: "records-empty" gets this size, while plain "records" and
            // "switched-records" do not. The class view is compared by its full name, which leaves
            // out "class-view-off".
            sizes.emplace_back(1920, 1080);
        }
        screens.render(scene.name, sizes, [&scene](const ScreenGallery::Shot& shot) {
            // A new bench for every shot keeps sensors, records and open sheets from carrying over
            // into the next picture.
            Bench bench(shot, scene.sensors, scene.records);
            scene.open(bench);
            shot.save(bench.window);
        });
    }
    // The saved pictures of both charts.
    screens.render("chart-picture", {QSize(1280, 720)}, [](const ScreenGallery::Shot& shot) {
        Bench bench(shot, 2, 0);
        bench.recordResistor();
        RecordSheet& sheet = RecordSheet::open(bench.window);
        sheet.showView(1);
        QApplication::processEvents();
        // Two pictures come from one shot, so each save is given its own suffix to tell them
        // apart.
        shot.save(sheet.chartView().chart().picture(), "time");
        sheet.chartView().kindSwitch().segment(1).click();
        shot.save(sheet.chartView().chart().picture(), "xy");
    });
    return screens.exitStatus();
}
