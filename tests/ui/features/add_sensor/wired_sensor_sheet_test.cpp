/*
 * Drives the sheet for serial ports by mouse clicks against a fake wired transport and reads back
 * what its labels, rows and buttons show. Each test sets the fake's ports, rates or failure, opens
 * the sheet and lets time pass with settle() where a connect has to finish. The fake is read again
 * at later clicks, so a test changes its fields between steps to steer the next refresh or
 * connect.
 */
#include "ui/features/add_sensor/wired_sensor_sheet.h"

#include "data/transport/serial_failure_text.h"
#include "tests/support/sheet_test_bench.h"
#include "ui/controls/live_button.h"
#include "ui/features/add_sensor/device_row.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class WiredSensorSheetTest : public SheetTestBench {
protected:
    // A label that is missing and one that is hidden both read as "", so expecting "" proves only
    // that nothing is shown. Visibility is taken relative to `sheet`, which makes the result
    // independent of whether the sheet's own parents are shown.
    static QString text(const QWidget& sheet, const char* name) {
        const auto* label = sheet.findChild<QLabel*>(name);
        return label != nullptr && label->isVisibleTo(const_cast<QWidget*>(&sheet)) ? label->text()
                                                                                    : QString();
    }
    static QString detail(const DeviceRow& row) { return text(row, "deviceSignal"); }
};

// Opened with no ports, the sheet shows its hint instead of rows; the hint goes once a refresh
// finds ports and returns when they are gone.
TEST_F(WiredSensorSheetTest, ListsThePortsReadOnOpeningAndOnRefresh) {
    WiredSensorSheet& sheet = WiredSensorSheet::open(window);
    EXPECT_TRUE(sheet.rows().empty());
    EXPECT_EQ(text(sheet, "noSerialPorts"), "未发现串口，请用 USB 数据线连接传感器后刷新");

    wired.listed = {FakeWiredTransport::usbPort("ttyUSB0"), FakeWiredTransport::usbPort("ttyACM0")};
    // Without a description the row falls back to the port's name as its title, here "ttyACM0".
    wired.listed[1].description.clear();
    EXPECT_TRUE(sheet.rows().empty()) << "the list is read again only on refresh";
    QTest::mouseClick(sheet.findChild<LiveButton*>("refreshPorts"), Qt::LeftButton);
    ASSERT_EQ(sheet.rows().size(), 2U);
    EXPECT_EQ(text(sheet, "noSerialPorts"), "");
    EXPECT_EQ(text(*sheet.rows()[0], "deviceName"), "USB Serial");
    EXPECT_EQ(detail(*sheet.rows()[0]), "QinHeng Electronics · 5A7B0012 · ttyUSB0");
    EXPECT_EQ(text(*sheet.rows()[1], "deviceName"), "ttyACM0");
    EXPECT_EQ(accessibleName(sheet.rows()[0]->connectButton()), "连接 USB Serial");
    EXPECT_EQ(accessibleName(*sheet.rows()[0]),
              "USB Serial QinHeng Electronics · 5A7B0012 · ttyUSB0");

    // The language changes while the sheet is open, so the hint that comes back must be in English
    // without reopening it.
    locale->setEnglish(true);
    wired.listed.clear();
    QTest::mouseClick(sheet.findChild<LiveButton*>("refreshPorts"), Qt::LeftButton);
    EXPECT_EQ(text(sheet, "noSerialPorts"),
              "No serial ports found. Connect the sensor with a USB cable, then refresh.");
}

// Rates are stored under the full device path, while rows show the short name. A port with no
// stored rate, like ttyUSB0 here, shows 115200.
TEST_F(WiredSensorSheetTest, EachPortShowsItsRateAndAClickTakesTheNextCommonRate) {
    wired.listed = {FakeWiredTransport::usbPort("ttyUSB0"), FakeWiredTransport::usbPort("ttyUSB1")};
    wired.baudRates["/dev/ttyUSB1"] = 9600;
    WiredSensorSheet& sheet = WiredSensorSheet::open(window);
    ASSERT_EQ(sheet.rows().size(), 2U);
    auto* first = sheet.rows()[0]->findChild<LiveButton*>("baudRate");
    auto* second = sheet.rows()[1]->findChild<LiveButton*>("baudRate");
    EXPECT_EQ(first->text(), "波特率 115200");
    EXPECT_EQ(second->text(), "波特率 9600");
    EXPECT_EQ(accessibleName(*first), "USB Serial 波特率 115200");

    // Two clicks take the first port from 115200 to 230400 and then round to 9600. The second port
    // already has 9600 and must keep its own entry throughout.
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(wired.baudRates["/dev/ttyUSB0"], 230400);
    EXPECT_EQ(first->text(), "波特率 230400");
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(wired.baudRates["/dev/ttyUSB0"], 9600) << "after the fastest comes the slowest";
    EXPECT_EQ(second->text(), "波特率 9600");

    locale->setEnglish(true);
    EXPECT_EQ(first->text(), "9600 baud");
}

// The failures a teacher meets: each sentence on the error line, the sheet left open for the
// next try; a port that answers closes the sheet with its snackbar.
TEST_F(WiredSensorSheetTest, FailuresGoOnTheErrorLineAndAnAnsweringPortConnects) {
    wired.listed = {FakeWiredTransport::usbPort("ttyUSB0")};
    WiredSensorSheet& sheet = WiredSensorSheet::open(window);
    ASSERT_EQ(sheet.rows().size(), 1U);

    // The expected sentence comes from the same function the transport's texts are made with, so
    // the test checks the prefix and the place of the message, not its wording.
    const std::string permission =
        serialOpenFailureText(SerialOpenFailure::notPermitted, "ttyUSB0", true);
    wired.failure = permission;
    QTest::mouseClick(&sheet.rows()[0]->connectButton(), Qt::LeftButton);
    settle(1s);
    EXPECT_EQ(text(sheet, "sheetError"), QString::fromStdString("连接失败：" + permission));

    // With the failure cleared but no answers, the attempt stays pending. The checks before
    // settle() therefore see the connecting state: error line empty, spinner on, refresh disabled.
    wired.failure.reset();
    wired.answers = false;
    QTest::mouseClick(&sheet.rows()[0]->connectButton(), Qt::LeftButton);
    EXPECT_EQ(text(sheet, "sheetError"), "") << "a new connect clears the error";
    EXPECT_TRUE(sheet.rows()[0]->showsSpinner());
    EXPECT_FALSE(sheet.findChild<LiveButton*>("refreshPorts")->isEnabled());
    settle(10s);
    EXPECT_EQ(text(sheet, "sheetError"),
              QString::fromStdString(std::string("连接失败：") + serialNoAnswerText));
    EXPECT_FALSE(sheet.rows()[0]->showsSpinner());
    // A failed attempt must leave no sensor behind in the repository, and the sheet must still be
    // the one open layer.
    EXPECT_TRUE(repository->sensors().empty());
    EXPECT_EQ(openLayers().size(), 1);

    wired.answers = true;
    QTest::mouseClick(&sheet.rows()[0]->connectButton(), Qt::LeftButton);
    settle(2s);
    // Layers that are already closing are not counted, so this holds as soon as the sheet starts
    // to close.
    EXPECT_TRUE(openLayers().isEmpty());
    EXPECT_EQ(snackBarText(), "已连接 电压表");
    EXPECT_EQ(repository->sensors().size(), 1U);
}

// At the limit the port is still listed, but its connect button is disabled and the refresh button
// is hidden.
TEST_F(WiredSensorSheetTest, AtTheLimitOfEightNoPortCanBeConnected) {
    for (int i = 0; i < 8; ++i) {
        startWithoutWaiting(repository->addDemoSensor(ChannelKind::voltage));
        // Adding a sensor is started without waiting, so each one gets a second to connect before
        // the next is added.
        settle(1s);
    }
    wired.listed = {FakeWiredTransport::usbPort("ttyUSB0")};
    WiredSensorSheet& sheet = WiredSensorSheet::open(window);
    ASSERT_EQ(sheet.rows().size(), 1U);
    EXPECT_FALSE(sheet.rows()[0]->connectButton().isEnabled());
    EXPECT_FALSE(sheet.findChild<LiveButton*>("refreshPorts")->isVisibleTo(&sheet));
}

}  // namespace
}  // namespace quorvel
