#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "base/manual_event_loop.h"
#include "host/channel_messenger.h"
#include "host/method_channel.h"
#include "host/window_channel.h"
#include "platform/qsettings_preferences_store.h"
#include "tests/ui/shown_snack_bar.h"
#include "ui/core/app_model_container.h"
#include "ui/features/dashboard/dashboard_page.h"
#include "ui/features/dashboard/rail_button.h"
#include "ui/features/dashboard/record_dock.h"
#include "ui/features/dashboard/sensor_rail.h"
#include "ui/widgets/icon_tile.h"
#include "ui/widgets/sensor_details.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// The composed application, its sensors on a virtual clock, used the way a teacher uses it: it
// starts empty, gets three simulated sensors, records three snapshots, loses a sensor, changes
// language and brightness and goes fullscreen and back.
class DashboardFlowTest : public ::testing::Test {
protected:
    DashboardFlowTest() {
        window().resize(1280, 720);
        window().show();
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    QuorvelApp& window() { return application->root(); }
    DashboardPage& page() { return window().dashboard(); }

    // Lets `time` pass for the sensors and the window channel, then lets Qt catch up.
    void settle(std::chrono::milliseconds time = 0ms) {
        loop.runUntilIdle();
        loop.advance(time);
        loop.runUntilIdle();
        QApplication::processEvents();
    }

    QTemporaryDir folder;
    ManualEventLoop loop;
    ChannelMessenger messenger{loop};
    // Plays the desktop program's side of the window channel.
    MethodChannel host{messenger, std::string(windowChannelName)};
    std::unique_ptr<AppModelContainer> application = [this] {
        host.setMethodCallHandler([this](const std::string& method, const ChannelValue& argument) {
            QWidget& shown = application->root();
            if (method == toggleFullscreenMethod) {
                shown.isFullScreen() ? shown.showNormal() : shown.showFullScreen();
                return ChannelReply::success(shown.isFullScreen());
            }
            const auto& size = *argument.getIf<ChannelValue::Map>();
            shown.setMinimumSize(*size.at("width").getIf<std::int32_t>(),
                                 *size.at("height").getIf<std::int32_t>());
            return ChannelReply::success();
        });
        return std::make_unique<AppModelContainer>(
            loop, messenger, QSettingsPreferencesStore::openFile(folder.filePath("Quorvel.ini")),
            false);
    }();
};

TEST_F(DashboardFlowTest, ATeacherRunsAClassDemo) {
    // Empty: only the empty state, and the window may shrink to 480 × 408.
    EXPECT_TRUE(page().showsEmptyState());
    settle();
    EXPECT_EQ(window().minimumSize(), QSize(480, 408));
    EXPECT_EQ(page().rail().countText(), "0/8");

    auto& repository = readModel<SensorRepository>(window());
    std::size_t added = 0;
    for (const ChannelKind kind :
         {ChannelKind::voltage, ChannelKind::current, ChannelKind::voltage}) {
        startWithoutWaiting(repository.addDemoSensor(kind));
        settle(1s);
        ASSERT_EQ(repository.sensors().size(), ++added);
    }
    for (const auto& sensor : repository.sensors()) {
        ASSERT_NE(sensor->primaryReading(), nullptr);
        EXPECT_TRUE(sensor->primaryReading()->updatedAt()) << sensor->sensor().id;
    }
    EXPECT_FALSE(page().showsEmptyState());
    EXPECT_EQ(page().rail().tiles().size(), 3U);
    EXPECT_EQ(page().rail().countText(), "3/8");
    settle();
    const LogicalSize needed = DashboardPage::minimumFor(3, false);
    EXPECT_EQ(window().minimumSize(), QSizeF(needed.width, needed.height).toSize());

    for (int row = 0; row < 3; ++row) {
        QTest::mouseClick(&page().dock().recordButton(), Qt::LeftButton);
    }
    EXPECT_EQ(readModel<DataRecorder>(window()).records().size(), 3U);
    EXPECT_EQ(shownSnackBarText(window()), "已记录 3 组读数");
    EXPECT_EQ(page().dock().subtitle(), "已记录 3 组读数");

    QTest::mouseClick(&page().rail().languageButton(), Qt::LeftButton);
    EXPECT_EQ(page().dock().subtitle(), "3 snapshots recorded");
    EXPECT_EQ(page().rail().addButton().accessibleName(), "Add sensor");
    const SensorController& first = *repository.sensors()[0];
    EXPECT_EQ(page().rail().tiles()[0]->accessibleName().toStdString(),
              tileAccessibleLabel(lookupAppLocalizations("en"), first,
                                  tileStatus(first, appPalette(window())).kind));

    readModel<ThemeController>(window()).setMode(ThemeMode::dark);
    const QImage dark = window().grab().toImage();
    EXPECT_EQ(dark.pixelColor(dark.width() - 3, 3).rgba(), appPalette(window()).background);
    readModel<ThemeController>(window()).setMode(ThemeMode::light);
    const QImage light = window().grab().toImage();
    EXPECT_EQ(light.pixelColor(light.width() - 3, 3).rgba(), appPalette(window()).background);
    EXPECT_NE(dark.pixelColor(dark.width() - 3, 3), light.pixelColor(light.width() - 3, 3));

    const int epoch = page().resetEpoch();
    QTest::keyClick(&page(), Qt::Key_F11);
    settle();
    ASSERT_TRUE(readModel<FullscreenController>(window()).isFullscreen());
    EXPECT_TRUE(window().isFullScreen());
    EXPECT_EQ(page().rail().fullscreenButton().accessibleName(), "Exit fullscreen");
    EXPECT_EQ(page().resetEpoch(), epoch + 1);
    QTest::keyClick(&page(), Qt::Key_Escape);
    settle();
    ASSERT_FALSE(readModel<FullscreenController>(window()).isFullscreen());
    EXPECT_FALSE(window().isFullScreen());
}

}  // namespace
}  // namespace quorvel
