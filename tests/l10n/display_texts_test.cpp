/*
 * Checks the functions that turn device classes, channel kinds, status values, sensors and
 * snapshot entries into display text, plus the formatting of seconds. Apart from the seconds test,
 * each one runs a table of cases against both the Chinese and the English texts. The helpers
 * device and entry fill in only the fields these tests need.
 */
#include "l10n/display_texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace quorvel {
namespace {

// Both references are set before main starts, so lookupAppLocalizations must already work during
// static initialization. The tests share them and only read from them.
const AppTexts& chinese = lookupAppLocalizations("zh");
const AppTexts& english = lookupAppLocalizations("en");

TEST(DisplayTextsTest, DeviceClassNamesFollowTheLanguageAndUnknownClassesAreGeneric) {
    struct Case {
        DeviceClass deviceClass;
        std::string zh;
        std::string en;
    };
    // The last three rows fix the fallback: generic, unknown and the class obtained from id 200
    // share one name, so an unfamiliar id still gets a readable text.
    const Case cases[] = {
        {DeviceClass::dcVoltmeter, "电压表", "Voltmeter"},
        {DeviceClass::acAmmeter, "交流电流表", "AC ammeter"},
        {DeviceClass::weightScale, "称重传感器", "Weighing sensor"},
        {DeviceClass::phMeter, "pH 传感器", "pH sensor"},
        {DeviceClass::strainGauge, "应变传感器", "Strain gauge"},
        {DeviceClass::generic, "数字传感器", "Digital sensor"},
        {DeviceClass::unknown, "数字传感器", "Digital sensor"},
        {deviceClassFromId(200), "数字传感器", "Digital sensor"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deviceClassName(chinese, c.deviceClass), c.zh) << c.en;
        EXPECT_EQ(deviceClassName(english, c.deviceClass), c.en);
    }
    // Every class has a name of its own in both languages, except the two generic ones.
    for (const DeviceClass deviceClass : allDeviceClasses) {
        EXPECT_FALSE(deviceClassName(english, deviceClass).empty());
        if (deviceClass != DeviceClass::generic && deviceClass != DeviceClass::unknown) {
            // The Chinese name must equal label(deviceClass), which keeps the two sources of that
            // name in step. The names of generic and unknown are fixed by the table above instead.
            EXPECT_EQ(deviceClassName(chinese, deviceClass), label(deviceClass));
        }
    }
}

TEST(DisplayTextsTest, ChannelKindNamesFollowTheLanguage) {
    struct Case {
        ChannelKind kind;
        std::string zh;
        std::string en;
    };
    const Case cases[] = {
        {ChannelKind::voltage, "电压", "Voltage"},
        {ChannelKind::dutyCycle, "占空比", "Duty cycle"},
        {ChannelKind::illuminance, "光照", "Illuminance"},
        {ChannelKind::ph, "pH", "pH"},
        {ChannelKind::custom, "自定义", "Custom"},
        {channelKindFromId(99), "自定义", "Custom"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(channelKindName(chinese, c.kind), c.zh) << c.en;
        EXPECT_EQ(channelKindName(english, c.kind), c.en);
    }
}

TEST(DisplayTextsTest, MeasurementStatusNamesTheMostImportantBit) {
    struct Case {
        std::uint8_t status;
        std::optional<std::string> zh;
        std::optional<std::string> en;
    };
    // Rows with several bits set fix the priority. 0x40 alone gives no text, so 0x44 shows that
    // 0x04 means unstable. 0xC4 adds 0x80, and calibrating wins; 0xA4 sets 0x20 beside 0x80, and
    // reversed polarity wins. In the same way 0x12 puts 0x10 (overload) above 0x02 (under range),
    // 0x11 puts 0x01 (over range) above 0x10, and 0x09 puts 0x08 (hardware fault) above 0x01.
    const Case cases[] = {
        {0x00, std::nullopt, std::nullopt},   {0x40, std::nullopt, std::nullopt},
        {0x09, "硬件故障", "Hardware fault"}, {0xFF, "硬件故障", "Hardware fault"},
        {0x11, "超量程", "Over range"},       {0x12, "过载", "Overload"},
        {0x06, "低于量程", "Under range"},    {0xA4, "极性相反", "Reversed polarity"},
        {0xC4, "校准中", "Calibrating"},      {0x44, "读数不稳定", "Unstable"},
    };
    for (const Case& c : cases) {
        // Converted to int because a std::uint8_t would be printed as a character.
        EXPECT_EQ(measurementStatusText(chinese, c.status), c.zh) << int{c.status};
        EXPECT_EQ(measurementStatusText(english, c.status), c.en) << int{c.status};
    }
}

TEST(DisplayTextsTest, SensorStatusTexts) {
    struct Case {
        SensorStatusKind kind;
        std::string zh;
        std::string en;
    };
    const Case cases[] = {
        {SensorStatusKind::needsAttention, "需检查", "Check"},
        {SensorStatusKind::streaming, "采集中", "Live"},
        {SensorStatusKind::connected, "已连接", "Connected"},
        {SensorStatusKind::disconnected, "未连接", "Disconnected"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sensorStatusText(chinese, c.kind), c.zh);
        EXPECT_EQ(sensorStatusText(english, c.kind), c.en);
    }
}

DeviceInfo device(std::string name, std::string model, DeviceClass deviceClass) {
    DeviceInfo info;
    info.name = std::move(name);
    info.model = std::move(model);
    info.deviceClassId = id(deviceClass);
    return info;
}

TEST(DisplayTextsTest, SensorDisplayNameKeepsOwnNamesAndLocalizesDefaultOnes) {
    struct Case {
        DeviceInfo info;
        std::optional<int> alias;
        std::string zh;
        std::string en;
    };
    // A name equal to the Chinese default of the device's own class counts as no name and is
    // translated; any other name stays as it is in both languages. The alias follows after a space
    // in either case.
    const Case cases[] = {
        {device("实验一号", "M1", DeviceClass::dcVoltmeter), std::nullopt, "实验一号", "实验一号"},
        {device("实验一号", "", DeviceClass::dcVoltmeter), 3, "实验一号 3", "实验一号 3"},
        // The model is not a display name here.
        {device("", "M1", DeviceClass::dcAmmeter), std::nullopt, "电流表", "Ammeter"},
        {device("电压表", "PZ-Voltage", DeviceClass::dcVoltmeter), std::nullopt, "电压表",
         "Voltmeter"},
        {device("电压表", "PZ-Voltage", DeviceClass::dcVoltmeter), 2, "电压表 2", "Voltmeter 2"},
        // Another class's default name is the device's own name.
        {device("电压表", "", DeviceClass::dcAmmeter), std::nullopt, "电压表", "电压表"},
        {device("", "", DeviceClass::unknown), std::nullopt, "数字传感器", "Digital sensor"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sensorDisplayName(chinese, c.info, c.alias), c.zh) << c.en;
        EXPECT_EQ(sensorDisplayName(english, c.info, c.alias), c.en);
    }
}

// The class and the kind are plain numbers so that ids such as 777 and 200 can be passed. The
// sensor id and the unit are the same for every entry, and no expected label contains them.
SnapshotEntry entry(std::string sensorName, int deviceClassId, std::optional<int> alias,
                    std::string channelName, int channelKindId) {
    SnapshotEntry result;
    result.sensorId = "demo-voltage-2";
    result.sensorName = std::move(sensorName);
    result.deviceClassId = deviceClassId;
    result.alias = alias;
    result.channelName = std::move(channelName);
    result.channelKindId = channelKindId;
    result.unitSymbol = "V";
    return result;
}

TEST(DisplayTextsTest, SnapshotColumnLabelJoinsSensorAndChannelOnce) {
    struct Case {
        SnapshotEntry entry;
        std::string zh;
        std::string en;
    };
    const Case cases[] = {
        {entry("电压表", 1, 2, "", 1), "电压表 2 · 电压", "Voltmeter 2 · Voltage"},
        {entry("电压表", 1, std::nullopt, "电压", 1), "电压表 · 电压", "Voltmeter · Voltage"},
        {entry("", 2, std::nullopt, "", 2), "电流表 · 电流", "Ammeter · Current"},
        {entry("实验一号", 1, 4, "输入 A", 1), "实验一号 4 · 输入 A", "实验一号 4 · 输入 A"},
        // Names are compared with the defaults of the entry's own class and kind.
        {entry("电流表", 1, std::nullopt, "电流", 1), "电流表 · 电流", "电流表 · 电流"},
        {entry("", 777, std::nullopt, "", 200), "数字传感器 · 自定义", "Digital sensor · Custom"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(snapshotColumnLabel(chinese, c.entry), c.zh) << c.en;
        EXPECT_EQ(snapshotColumnLabel(english, c.entry), c.en);
    }
}

// Zeros are dropped only after the decimal point: 1250 ms becomes 1.25, while 60000 ms keeps its
// zero and becomes 60. The 10 ms case requires two decimals, 0.01.
TEST(DisplayTextsTest, SecondsNumberWritesWholeSecondsWithoutAFraction) {
    using std::chrono::milliseconds;
    EXPECT_EQ(secondsNumber(milliseconds{500}), "0.5");
    EXPECT_EQ(secondsNumber(milliseconds{1000}), "1");
    EXPECT_EQ(secondsNumber(milliseconds{60000}), "60");
    EXPECT_EQ(secondsNumber(milliseconds{1250}), "1.25");
    EXPECT_EQ(secondsNumber(milliseconds{10}), "0.01");
}

}  // namespace
}  // namespace quorvel
