/*
 * Drives the sheet that scans for Bluetooth devices and connects to them, with a scripted
 * transport in place of real hardware. A test opens the sheet, lets the transport report devices
 * or failures, presses buttons and then lets time pass with settle(). What is checked right after
 * a click is therefore the running state, and what follows settle() is the outcome. Results are
 * read from the sheet's widgets, the repository, the open layers and the snack bar.
 */
#include "ui/features/add_sensor/add_sensor_sheet.h"

#include "tests/support/sheet_test_bench.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/features/add_sensor/device_row.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class AddSensorSheetTest : public SheetTestBench {
protected:
    AddSensorSheet& openSheet() {
        AddSensorSheet& sheet = AddSensorSheet::open(window);
        QApplication::processEvents();  // the first frame starts the scan
        return sheet;
    }

    // Gives an empty string both for a missing label and for a hidden one, so comparing with ""
    // means the user sees no such text. Visibility is asked relative to the sheet, and
    // isVisibleTo() takes a non-const widget, hence the cast.
    static QString text(const AddSensorSheet& sheet, const char* name) {
        const auto* label = sheet.findChild<QLabel*>(name);
        return label != nullptr && label->isVisibleTo(const_cast<AddSensorSheet*>(&sheet))
                   ? label->text()
                   : QString();
    }
    static bool shown(const AddSensorSheet& sheet, const char* name) {
        const auto* widget = sheet.findChild<QWidget*>(name);
        return widget != nullptr && widget->isVisibleTo(const_cast<AddSensorSheet*>(&sheet));
    }
};

TEST_F(AddSensorSheetTest, ScansOnOpeningAndListsEachDeviceOnce) {
    AddSensorSheet& sheet = openSheet();
    EXPECT_EQ(bluetooth.scanStarts, 1);
    EXPECT_EQ(text(sheet, "scanStatus"), "正在扫描附近设备…");
    EXPECT_TRUE(shown(sheet, "scanPlaceholder"));
    EXPECT_FALSE(sheet.findChild<LiveButton*>("scanAgain")->isEnabled());

    // Three reports make two rows. The repeated AA:01 adds none and leaves its row at -58 dBm
    // rather than -40. The blank name of AA:02 is replaced by a placeholder, and without a signal
    // strength its signal label stays hidden.
    bluetooth.discover("AA:01", "电压表", -58);
    bluetooth.discover("AA:02", "  ", std::nullopt);
    bluetooth.discover("AA:01", "电压表", -40);
    ASSERT_EQ(sheet.rows().size(), 2U);
    EXPECT_FALSE(shown(sheet, "scanPlaceholder"));
    EXPECT_EQ(sheet.rows()[0]->findChild<QLabel*>("deviceName")->text(), "电压表");
    EXPECT_EQ(sheet.rows()[0]->findChild<QLabel*>("deviceSignal")->text(), "-58 dBm");
    EXPECT_EQ(sheet.rows()[1]->findChild<QLabel*>("deviceName")->text(), "未命名传感器");
    EXPECT_FALSE(sheet.rows()[1]->findChild<QLabel*>("deviceSignal")->isVisibleTo(sheet.rows()[1]));
    EXPECT_EQ(accessibleName(sheet.rows()[0]->connectButton()), "连接 电压表");

    // The scan ends by itself after this time; the rows found so far stay and the button for
    // another scan becomes usable.
    settle(SensorRepository::scanDuration);
    EXPECT_EQ(text(sheet, "scanStatus"), "附近设备");
    EXPECT_TRUE(sheet.findChild<LiveButton*>("scanAgain")->isEnabled());
    EXPECT_EQ(sheet.rows().size(), 2U);

    // A new scan starts with an empty list. Nothing is reported during this one, so it ends with
    // the message that no device was found.
    QTest::mouseClick(sheet.findChild<LiveButton*>("scanAgain"), Qt::LeftButton);
    EXPECT_EQ(bluetooth.scanStarts, 2);
    EXPECT_TRUE(sheet.rows().empty());
    settle(SensorRepository::scanDuration);
    EXPECT_EQ(text(sheet, "noDevicesFound"), "未发现设备");
}

TEST_F(AddSensorSheetTest, AFailedScanShowsItsErrorAndTheNextScanKeepsIt) {
    bluetooth.scanFailure = "蓝牙未开启";
    AddSensorSheet& sheet = openSheet();
    settle(1s);
    EXPECT_EQ(text(sheet, "sheetError"), "扫描失败：蓝牙未开启");
    EXPECT_EQ(text(sheet, "noDevicesFound"), "未发现设备");

    // The second scan succeeds, yet the earlier error must stay readable. The language change then
    // translates only the sheet's own words; the reason given by the transport stays as it was.
    bluetooth.scanFailure.clear();
    QTest::mouseClick(sheet.findChild<LiveButton*>("scanAgain"), Qt::LeftButton);
    settle(1s);
    EXPECT_EQ(text(sheet, "sheetError"), "扫描失败：蓝牙未开启");
    locale->setEnglish(true);
    EXPECT_EQ(text(sheet, "sheetError"), "Scan failed: 蓝牙未开启");
}

TEST_F(AddSensorSheetTest, AScanThatFailsWhileRunningEndsAndSaysWhy) {
    AddSensorSheet& sheet = openSheet();
    bluetooth.discover("AA:01", "电压表", -58);
    // Unlike scanFailure, which is set before the scan starts, this breaks off a scan that is
    // already running. The device found before that keeps its row.
    bluetooth.failScan("蓝牙已关闭");
    settle(1s);
    EXPECT_EQ(text(sheet, "sheetError"), "扫描失败：蓝牙已关闭");
    EXPECT_EQ(text(sheet, "scanStatus"), "附近设备");
    EXPECT_TRUE(sheet.findChild<LiveButton*>("scanAgain")->isEnabled());
    EXPECT_EQ(sheet.rows().size(), 1U);
}

TEST_F(AddSensorSheetTest, AFailedConnectShowsItsErrorAndASuccessClosesWithAMessage) {
    AddSensorSheet& sheet = openSheet();
    bluetooth.discover("AA:01", "电压表", -58);
    // Both devices carry the same name, so the rows are told apart by their position, which is the
    // order of discovery.
    bluetooth.discover("AA:02", "电压表", -61);
    bluetooth.connectFailure = "CONTROL 特征值不可写";

    QTest::mouseClick(&sheet.rows()[0]->connectButton(), Qt::LeftButton);
    settle(1s);
    EXPECT_EQ(text(sheet, "sheetError"), "连接失败：CONTROL 特征值不可写");
    EXPECT_FALSE(sheet.rows()[0]->showsSpinner());
    EXPECT_TRUE(sheet.rows()[1]->connectButton().isEnabled());
    // A failed connect leaves the sheet open, so the user can try the other row at once.
    EXPECT_EQ(openLayers().size(), 1);

    bluetooth.connectFailure.clear();
    QTest::mouseClick(&sheet.rows()[1]->connectButton(), Qt::LeftButton);
    // Checked before any time passes: only the pressed row shows a spinner, but both rows are
    // locked while the connect runs.
    EXPECT_EQ(text(sheet, "sheetError"), "") << "a new connect clears the error";
    EXPECT_TRUE(sheet.rows()[1]->showsSpinner());
    EXPECT_FALSE(sheet.rows()[0]->showsSpinner());
    EXPECT_FALSE(sheet.rows()[0]->connectButton().isEnabled());
    EXPECT_FALSE(sheet.rows()[1]->connectButton().isEnabled());
    const int stopsBefore = bluetooth.scanStops;
    settle(1s);
    EXPECT_TRUE(openLayers().isEmpty());
    EXPECT_EQ(snackBarText(), "已连接 电压表");
    EXPECT_EQ(repository->sensors().size(), 1U);
    EXPECT_GE(bluetooth.scanStops, stopsBefore);
}

TEST_F(AddSensorSheetTest, ClosingStopsTheScanAndLetsAConnectFinishUnseen) {
    AddSensorSheet& sheet = openSheet();
    ASSERT_TRUE(repository->isScanning());
    bluetooth.discover("AA:01", "电压表", -58);
    QTest::mouseClick(sheet.findChild<IconButton*>("sheetClose"), Qt::LeftButton);
    EXPECT_FALSE(repository->isScanning());

    AddSensorSheet& second = openSheet();
    bluetooth.discover("AA:01", "电压表", -58);
    QTest::mouseClick(&second.rows()[0]->connectButton(), Qt::LeftButton);
    // Closing the sheet does not cancel the connect that is under way. The sensor is still added,
    // but the message about it is left out since the sheet that asked for it is gone.
    QTest::keyClick(&second, Qt::Key_Escape);
    EXPECT_TRUE(openLayers().isEmpty());
    settle(1s);
    EXPECT_EQ(repository->sensors().size(), 1U);
    EXPECT_EQ(snackBarText(), "");
}

TEST_F(AddSensorSheetTest, WhileAConnectRunsItsRowStaysAndScanAgainWaits) {
    AddSensorSheet& sheet = openSheet();
    bluetooth.discover("AA:01", "电压表", -58);
    settle(SensorRepository::scanDuration);
    auto* scanAgain = sheet.findChild<LiveButton*>("scanAgain");
    ASSERT_TRUE(scanAgain->isEnabled());

    // Held connects stay pending however much time passes, so the five seconds below cannot finish
    // this one.
    bluetooth.holdConnects = true;
    QTest::mouseClick(&sheet.rows()[0]->connectButton(), Qt::LeftButton);
    settle(5s);
    EXPECT_FALSE(scanAgain->isEnabled());
    // The click lands on a disabled button, so the count of started scans stays at 1 and the row
    // of the running connect is not cleared away.
    QTest::mouseClick(scanAgain, Qt::LeftButton);
    EXPECT_EQ(bluetooth.scanStarts, 1);
    ASSERT_EQ(sheet.rows().size(), 1U);
    EXPECT_TRUE(sheet.rows()[0]->showsSpinner());

    // Set while the connect is already waiting: the failure counts at the moment of release, not
    // at the moment of the click.
    bluetooth.connectFailure = "连接超时，请让传感器靠近电脑后重试";
    bluetooth.releaseConnects();
    settle(1s);
    EXPECT_EQ(text(sheet, "sheetError"), "连接失败：连接超时，请让传感器靠近电脑后重试");
    EXPECT_TRUE(scanAgain->isEnabled());
}

TEST_F(AddSensorSheetTest, ConnectingASensorStillConnectingFromAClosedSheetWaitsForThatConnect) {
    AddSensorSheet& first = openSheet();
    bluetooth.discover("AA:01", "电压表", -58);
    bluetooth.holdConnects = true;
    QTest::mouseClick(&first.rows()[0]->connectButton(), Qt::LeftButton);
    QTest::keyClick(&first, Qt::Key_Escape);
    settle(1s);

    AddSensorSheet& second = openSheet();
    bluetooth.discover("AA:01", "电压表", -58);
    // This sensor is still being connected for the closed first sheet. The second sheet joins that
    // attempt, so two presses make one connect and one sensor, and the second sheet closes and
    // shows the message.
    QTest::mouseClick(&second.rows()[0]->connectButton(), Qt::LeftButton);
    settle(1s);
    EXPECT_TRUE(second.rows()[0]->showsSpinner());

    bluetooth.releaseConnects();
    settle(1s);
    EXPECT_EQ(bluetooth.connects, 1);
    EXPECT_EQ(repository->sensors().size(), 1U);
    EXPECT_TRUE(openLayers().isEmpty());
    EXPECT_EQ(snackBarText(), "已连接 电压表");
}

TEST_F(AddSensorSheetTest, AtTheLimitNoScanStartsAndNothingCanConnect) {
    addDemoSensors(8);
    // Reported before the sheet opens: its row comes from a device the repository already knows,
    // since no scan is started at the limit.
    bluetooth.discover("AA:01", "电压表", -58);
    AddSensorSheet& sheet = openSheet();
    EXPECT_EQ(bluetooth.scanStarts, 0);
    EXPECT_FALSE(shown(sheet, "scanAgain"));
    ASSERT_EQ(sheet.rows().size(), 1U);
    EXPECT_FALSE(sheet.rows()[0]->connectButton().isEnabled());
}

}  // namespace
}  // namespace quorvel
