/*
 * Adds simulated voltmeters and ammeters through a sheet that stays open between presses, and
 * checks the limit of eight sensors. Each press is looked at twice: before settle(), while the
 * sensor is still being added, and afterwards, when the repository holds it. The last test adds a
 * Bluetooth connect that is still pending, which must take up a place before it becomes a sensor.
 */
#include "ui/features/add_sensor/virtual_sensor_sheet.h"

#include <QAbstractButton>

#include "tests/support/sheet_test_bench.h"
#include "ui/features/add_sensor/virtual_type_row.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class VirtualSensorSheetTest : public SheetTestBench {
protected:
    // A missing or hidden label reads as an empty string, so comparing with "" means the notice is
    // not shown.
    static QString text(const VirtualSensorSheet& sheet, const char* name) {
        const auto* label = sheet.findChild<QLabel*>(name);
        return label != nullptr && label->isVisibleTo(const_cast<VirtualSensorSheet*>(&sheet))
                   ? label->text()
                   : QString();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        for (const auto& sensor : repository->sensors()) {
            shown.push_back(sensor->displayName());
        }
        return shown;
    }
};

TEST_F(VirtualSensorSheetTest, EachPressAddsTheNextSensorOfItsKindWithoutClosing) {
    VirtualSensorSheet& sheet = VirtualSensorSheet::open(window);
    VirtualTypeRow& voltmeter = sheet.row(ChannelKind::voltage);
    VirtualTypeRow& ammeter = sheet.row(ChannelKind::current);
    EXPECT_EQ(text(sheet, "sheetSubtitle"), "已添加 0 台");
    EXPECT_EQ(voltmeter.addButton().toolTip(), "添加电压表");
    EXPECT_EQ(accessibleName(ammeter.addButton()), "添加电流表");

    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(&voltmeter.addButton(), Qt::LeftButton);
        // Only the pressed kind shows a spinner, but both buttons are locked until the sensor is
        // there, so presses cannot overlap. The next round depends on the button being usable
        // again.
        EXPECT_TRUE(voltmeter.showsSpinner());
        EXPECT_FALSE(ammeter.showsSpinner());
        EXPECT_FALSE(voltmeter.addButton().isEnabled());
        EXPECT_FALSE(ammeter.addButton().isEnabled());
        EXPECT_EQ(ammeter.addButton().toolTip(), "无法继续添加");
        settle(1s);
        EXPECT_TRUE(voltmeter.addButton().isEnabled());
    }
    // The first sensor of a kind has the bare name and numbering starts with 2 at the second. The
    // vector follows the repository's order.
    EXPECT_EQ(names(), (std::vector<std::string>{"电压表", "电压表 2", "电压表 3"}));
    EXPECT_EQ(text(sheet, "sheetSubtitle"), "已添加 3 台");
    EXPECT_EQ(openLayers().size(), 1);
}

TEST_F(VirtualSensorSheetTest, TheEighthSensorReachesTheLimit) {
    // Seven sensors leave one place free, so the notice must still be absent before the press and
    // present after it.
    addDemoSensors(7);
    VirtualSensorSheet& sheet = VirtualSensorSheet::open(window);
    EXPECT_EQ(text(sheet, "limitNotice"), "");
    QTest::mouseClick(&sheet.row(ChannelKind::current).addButton(), Qt::LeftButton);
    settle(1s);
    EXPECT_EQ(repository->sensors().size(), 8U);
    EXPECT_EQ(text(sheet, "limitNotice"), "已达到 8 台上限");
    for (ChannelKind kind : {ChannelKind::voltage, ChannelKind::current}) {
        EXPECT_FALSE(sheet.row(kind).addButton().isEnabled());
        EXPECT_EQ(sheet.row(kind).addButton().toolTip(), "无法继续添加");
    }
    locale->setEnglish(true);
    EXPECT_EQ(text(sheet, "limitNotice"), "Maximum of 8 sensors reached");
    EXPECT_EQ(accessibleName(sheet.row(ChannelKind::voltage).addButton()), "Cannot add more");
}

TEST_F(VirtualSensorSheetTest, ABluetoothConnectStillRunningTakesTheEighthPlace) {
    addDemoSensors(6);
    bluetooth.holdConnects = true;
    // The held connect stays pending: six sensors plus this one give the 7 in the subtitle.
    startWithoutWaiting(repository->connect(DiscoveredSensor{"AA:01", "电压表", -58}));
    settle();
    VirtualSensorSheet& sheet = VirtualSensorSheet::open(window);
    EXPECT_EQ(text(sheet, "sheetSubtitle"), "已添加 7 台");
    EXPECT_EQ(text(sheet, "limitNotice"), "");

    QTest::mouseClick(&sheet.row(ChannelKind::voltage).addButton(), Qt::LeftButton);
    settle(1s);
    // The two counts differ on purpose: the repository lists 6 + 1 = 7 finished sensors, while the
    // subtitle and the limit also count the pending one and reach 8.
    EXPECT_EQ(repository->sensors().size(), 7U);
    EXPECT_EQ(text(sheet, "sheetSubtitle"), "已添加 8 台");
    EXPECT_EQ(text(sheet, "limitNotice"), "已达到 8 台上限");
    for (ChannelKind kind : {ChannelKind::voltage, ChannelKind::current}) {
        EXPECT_FALSE(sheet.row(kind).addButton().isEnabled());
    }

    // The pending connect now becomes a sensor in the place it already held, so the list grows to
    // 8 and the subtitle stays at 8.
    bluetooth.releaseConnects();
    settle(1s);
    EXPECT_EQ(repository->sensors().size(), 8U);
    EXPECT_EQ(text(sheet, "sheetSubtitle"), "已添加 8 台");
}

}  // namespace
}  // namespace quorvel
