/*
 * Drives the composed application through one long scenario with mouse clicks and key presses,
 * checking the window, the repository and the recorder along the way. The fixture plays the
 * desktop host: window requests leave the application over a channel, and a handler applies them
 * to the real Qt window and replies. Channel traffic and sensor readings advance when `settle`
 * runs the manual loop, so checks that depend on them come after it. The steps build on one
 * another: the second sensor added is the one removed later, and the snapshot count must outlive
 * it.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_model_container.h"
#include "base/manual_event_loop.h"
#include "host/channel_messenger.h"
#include "host/method_channel.h"
#include "host/window_channel.h"
#include "platform/qsettings_preferences_store.h"
#include "tests/support/fake_app_ports.h"
#include "tests/support/settle.h"
#include "tests/ui/shown_snack_bar.h"
#include "ui/controls/choice_row.h"
#include "ui/controls/icon_button.h"
#include "ui/features/add_sensor/add_sensor_menu.h"
#include "ui/features/add_sensor/virtual_sensor_sheet.h"
#include "ui/features/add_sensor/virtual_type_row.h"
#include "ui/features/card/sensor_card.h"
#include "ui/features/dashboard/dashboard_page.h"
#include "ui/features/rail/icon_tile.h"
#include "ui/features/rail/rail_button.h"
#include "ui/features/rail/sensor_details.h"
#include "ui/features/rail/sensor_rail.h"
#include "ui/features/records/record_dock.h"
#include "ui/modal/modal_layer.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// The composed application, its sensors on a virtual clock, used the way a teacher uses it: it
// starts empty, gets three simulated sensors, records three snapshots, loses a sensor, changes
// language and brightness and goes fullscreen and back.
class DashboardFlowTest : public ::testing::Test {
protected:
    // The window starts wide enough for the full-width rail, which is why the minimums below are
    // asked for with `false` as second argument.
    DashboardFlowTest() {
        window().resize(1280, 720);
        window().show();
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    QuorvelApp& window() { return application->root(); }
    DashboardPage& page() { return window().dashboard(); }

    // What the topmost open layer shows, or null when none is open.
    QWidget* openSheet() {
        QWidget* shown = nullptr;
        for (ModalLayer* layer : window().findChildren<ModalLayer*>()) {
            // A closing layer can still be a child of the window, so it is skipped; that lets the
            // test expect null directly after the close click. A later match overwrites an earlier
            // one, so the last open layer in child order is returned.
            if (!layer->isClosing()) {
                shown = &layer->content();
            }
        }
        return shown;
    }

    // Member order matters: `application` is built from the members above it and, being last, is
    // destroyed first, while they still exist.
    QTemporaryDir folder;
    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    // Plays the desktop program's side of the window channel.
    MethodChannel host{messenger, std::string(windowChannelName)};
    FakeAppPorts ports{loop};
    // The handler is registered before the application is built, so a request sent later finds an
    // answer. It dereferences `application`, which is not set until this initializer returns, so
    // no request may be handled before then.
    std::unique_ptr<AppModelContainer> application = [this] {
        host.setMethodCallHandler([this](const std::string& method, const ChannelValue& argument) {
            QWidget& shown = application->root();
            if (method == toggleFullscreenMethod) {
                shown.isFullScreen() ? shown.showNormal() : shown.showFullScreen();
                // The reply carries the window's state after the switch, read back from Qt.
                return ChannelReply::success(shown.isFullScreen());
            }
            if (method != setMinimumSizeMethod) {
                return ChannelReply::success();  // notices are the tray's business
            }
            // The argument has to be a map holding both sizes as 32-bit integers, since they are
            // read without a fallback.
            const auto& size = *argument.getIf<ChannelValue::Map>();
            shown.setMinimumSize(*size.at("width").getIf<std::int32_t>(),
                                 *size.at("height").getIf<std::int32_t>());
            return ChannelReply::success();
        });
        // Preferences go to an ini file in the temporary folder, so a run starts without stored
        // settings and does not touch the user's own.
        return std::make_unique<AppModelContainer>(ports.on(
            loop, messenger, QSettingsPreferencesStore::openFile(folder.filePath("Quorvel.ini"))));
    }();
};

TEST_F(DashboardFlowTest, ATeacherRunsAClassDemo) {
    // Empty: only the empty state, and the window may shrink to 480 × 408.
    EXPECT_TRUE(page().showsEmptyState());
    // The minimum size travels over the channel, so the window takes it on once the loop has run.
    settle(loop);
    EXPECT_EQ(window().minimumSize(), QSize(480, 408));
    EXPECT_EQ(page().rail().countText(), "0/8");

    // Sensors come in the way a teacher adds them: the rail's add button, the virtual choice, one
    // press per sensor on the sheet, then the sheet's close button.
    auto& repository = readModel<SensorRepository>(window());
    QTest::mouseClick(&page().rail().addButton(), Qt::LeftButton);
    auto* menu = dynamic_cast<AddSensorMenu*>(openSheet());
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->findChild<ChoiceRow*>("choiceVirtual"), Qt::LeftButton);
    settle(loop);
    // A QPointer becomes null if the sheet is deleted while the loop runs between presses.
    QPointer<VirtualSensorSheet> sheet = dynamic_cast<VirtualSensorSheet*>(openSheet());
    ASSERT_NE(sheet, nullptr);
    std::size_t added = 0;
    // The order fixes the indexes used later: voltage at 0, current at 1, voltage at 2. The
    // voltage row is pressed twice, so one type can be added more than once. `++added` makes the
    // expected size 1, 2 and then 3.
    for (const ChannelKind kind :
         {ChannelKind::voltage, ChannelKind::current, ChannelKind::voltage}) {
        QTest::mouseClick(&sheet->row(kind).addButton(), Qt::LeftButton);
        settle(loop, 1s);
        ASSERT_EQ(repository.sensors().size(), ++added);
    }
    QTest::mouseClick(sheet->findChild<IconButton*>("sheetClose"), Qt::LeftButton);
    EXPECT_EQ(openSheet(), nullptr);
    for (const auto& sensor : repository.sensors()) {
        ASSERT_NE(sensor->primaryReading(), nullptr);
        EXPECT_TRUE(sensor->primaryReading()->updatedAt()) << sensor->sensor().id;
    }
    EXPECT_FALSE(page().showsEmptyState());
    EXPECT_EQ(page().rail().tiles().size(), 3U);
    EXPECT_EQ(page().rail().countText(), "3/8");
    settle(loop);
    // The expected size comes from the page's own rule, so this checks that the minimum for three
    // sensors reaches the window.
    const LogicalSize needed = DashboardPage::minimumFor(3, false);
    EXPECT_EQ(window().minimumSize(), QSizeF(needed.width, needed.height).toSize());

    // There is no `settle` between the clicks: a snapshot is taken within the click itself.
    for (int row = 0; row < 3; ++row) {
        QTest::mouseClick(&page().dock().recordButton(), Qt::LeftButton);
    }
    EXPECT_EQ(readModel<DataRecorder>(window()).records().size(), 3U);
    EXPECT_EQ(shownSnackBarText(window()), "已记录 3 组读数");
    EXPECT_EQ(page().dock().subtitle(), "已记录 3 组读数");

    // The ammeter goes through its card's menu; the snapshots keep its readings.
    const std::string ammeterId = repository.sensors()[1]->sensor().id;
    SensorCard* ammeterCard = nullptr;
    for (SensorCard* card : page().findChildren<SensorCard*>()) {
        if (card->sensor().sensor().id == ammeterId) {
            ammeterCard = card;
        }
    }
    ASSERT_NE(ammeterCard, nullptr);
    QTest::mouseClick(&ammeterCard->moreButton(), Qt::LeftButton);
    // The card menu is a popup, not a modal layer, so `openSheet` would not find it.
    auto* cardMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(cardMenu, nullptr);
    // Removal is expected as the last entry; the text check stops the test before it clicks some
    // other action.
    QAction* remove = cardMenu->actions().last();
    ASSERT_EQ(remove->text(), "移除");
    // Menu entries are not widgets, so the click is aimed at the middle of the entry's rectangle.
    QTest::mouseClick(cardMenu, Qt::LeftButton, {}, cardMenu->actionGeometry(remove).center());
    settle(loop, 1s);
    settle(loop);
    // The offscreen platform does not hand activation back when a popup closes; a desktop does.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_EQ(repository.sensors().size(), 2U);
    EXPECT_EQ(page().findChildren<SensorCard*>().size(), 2);
    EXPECT_EQ(page().rail().tiles().size(), 2U);
    EXPECT_EQ(page().rail().countText(), "2/8");
    const LogicalSize fewer = DashboardPage::minimumFor(2, false);
    EXPECT_EQ(window().minimumSize(), QSizeF(fewer.width, fewer.height).toSize());
    EXPECT_EQ(readModel<DataRecorder>(window()).records().size(), 3U);

    QTest::mouseClick(&page().rail().languageButton(), Qt::LeftButton);
    // The texts change during the click, without a turn of the loop.
    EXPECT_EQ(page().dock().subtitle(), "3 snapshots recorded");
    EXPECT_EQ(page().rail().addButton().accessibleName(), "Add sensor");
    const SensorController& first = *repository.sensors()[0];
    // The expected label is built from the sensor's current status, so the check does not depend
    // on a particular reading.
    EXPECT_EQ(page().rail().tiles()[0]->accessibleName().toStdString(),
              tileAccessibleLabel(lookupAppLocalizations("en"), first,
                                  tileStatus(first, appPalette(window())).kind));

    readModel<ThemeController>(window()).setMode(ThemeMode::dark);
    const QImage dark = window().grab().toImage();
    // The pixel near the top right corner is expected to show plain background. The palette is
    // read anew after each change of mode, and the last comparison makes sure dark and light
    // differ, since the first two would also hold if both modes shared one colour.
    EXPECT_EQ(dark.pixelColor(dark.width() - 3, 3).rgba(), appPalette(window()).background);
    readModel<ThemeController>(window()).setMode(ThemeMode::light);
    const QImage light = window().grab().toImage();
    EXPECT_EQ(light.pixelColor(light.width() - 3, 3).rgba(), appPalette(window()).background);
    EXPECT_NE(dark.pixelColor(dark.width() - 3, 3), light.pixelColor(light.width() - 3, 3));

    // Earlier steps may already have moved the epoch, so it is compared with this baseline;
    // entering fullscreen must add exactly one.
    const int epoch = page().resetEpoch();
    QTest::keyClick(&page(), Qt::Key_F11);
    // The request crosses the channel before the window changes, so the controller and the real
    // window are both checked after the loop has run.
    settle(loop);
    ASSERT_TRUE(readModel<FullscreenController>(window()).isFullscreen());
    EXPECT_TRUE(window().isFullScreen());
    EXPECT_EQ(page().rail().fullscreenButton().accessibleName(), "Exit fullscreen");
    EXPECT_EQ(page().resetEpoch(), epoch + 1);
    QTest::keyClick(&page(), Qt::Key_Escape);
    settle(loop);
    ASSERT_FALSE(readModel<FullscreenController>(window()).isFullscreen());
    EXPECT_FALSE(window().isFullScreen());
}

}  // namespace
}  // namespace quorvel
