/*
 * Checks the texts and states that the rail derives from a sensor's controller: the detail rows,
 * the tile's accessible label and the status kinds of tile and panel. A ScriptedSensor on a manual
 * event loop brings a controller into a wanted state, and the functions under test then read it
 * without any widget. Fully described, barely described, failed and dropped sensors are covered,
 * as is the time format used for the last update.
 */
#include "ui/features/rail/sensor_details.h"

#include <gtest/gtest.h>

#include <chrono>

#include "l10n/display_texts.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_sensor.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// The status functions need a palette, but the tests read only `kind` from their result, so the
// accent chosen here has no effect on them.
const AppPalette palette = AppPalette::light(0xFF3366CC);

// Range and resolution are raw counts, scaled by the decimals: with 2 of them, -2000 to 4000 reads
// as -20.00 to 40.00 V and a resolution of 5 as 0.05 V.
ChannelDescriptor voltageChannel() {
    ChannelDescriptor channel;
    channel.channel = 1;
    channel.kind = ChannelKind::voltage;
    channel.unit = MeasurementUnit::volt;
    channel.decimals = 2;
    channel.flags = ChannelDescriptor::flagPrimary;
    channel.rawMin = -2000;
    channel.rawMax = 4000;
    channel.resolution = 5;
    return channel;
}

DeviceInfo describedVoltmeter() {
    DeviceInfo info;
    info.model = "PZ-V100";
    info.serialNumber = "SN-0042";
    info.firmwareVersion = "1.4.2";
    info.deviceClassId = id(DeviceClass::dcVoltmeter);
    info.batteryPercent = 85;
    info.channels = {voltageChannel()};
    return info;
}

// Drops the labels, so that a whole table can be compared in one step and a failure prints all
// values.
std::vector<std::string> values(const std::vector<SensorDetailRow>& rows) {
    std::vector<std::string> result;
    for (const SensorDetailRow& row : rows) {
        result.push_back(row.value);
    }
    return result;
}

TEST(SensorDetailsTest, FormatTimeShowsLocalHoursMinutesAndSecondsOrADash) {
    // POSIX zone strings count westwards, so "CST-8" means eight hours ahead of UTC. Fixing the
    // zone keeps the result independent of the machine.
    const ScopedTimeZone zone("CST-8");
    const auto midnightUtc = std::chrono::sys_days{std::chrono::year{2025} / 3 / 7};
    // 01:05:07.9 UTC becomes 09:05:07: eight hours are added and the fraction is cut, not rounded
    // up. 16:00 UTC reaches midnight and must read 00:00:00, not 24:00:00.
    const struct {
        std::optional<std::chrono::system_clock::time_point> time;
        const char* expected;
    } cases[] = {
        {std::nullopt, "—"},
        {midnightUtc + 1h + 5min + 7s + 900ms, "09:05:07"},
        {midnightUtc + 15h + 59min + 59s, "23:59:59"},
        {midnightUtc + 16h, "00:00:00"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(formatTime(testCase.time), testCase.expected);
    }
}

TEST(SensorDetailsTest, ADescribedStreamingSensorFillsEveryRowInTheInterfaceLanguage) {
    ManualEventLoop loop;
    ScriptedSensor sensor(loop, DiscoveredSensor{"AA:BB", "PZ-V100", -61});
    // Streaming at 10 Hz but without a single sample sent, which is why the last row, the time of
    // the last update, is still a dash.
    sensor.start(describedVoltmeter(), true, 10);
    const SensorController& controller = *sensor.controller();

    for (const char* language : {"zh", "en"}) {
        const AppTexts& l10n = lookupAppLocalizations(language);
        const auto rows = sensorDetailRows(l10n, controller);
        ASSERT_EQ(rows.size(), 9U);
        EXPECT_EQ(rows[0].label, l10n.detailModel);
        EXPECT_EQ(rows[8].label, l10n.detailLastUpdate);
        // The same values are expected in both languages; only the labels change with the
        // interface language.
        EXPECT_EQ(values(rows),
                  (std::vector<std::string>{"PZ-V100", "SN-0042", "1.4.2", "85%", "-61 dBm",
                                            "-20.00 ~ 40.00 V", "0.05 V", "10 Hz", "—"}));
    }
    const AppTexts& english = lookupAppLocalizations("en");
    EXPECT_EQ(
        tileAccessibleLabel(english, controller, tileStatus(controller, palette).kind),
        sensorDisplayName(english, controller.info(), std::nullopt) + " · Live · 85% · -61 dBm");
}

TEST(SensorDetailsTest, WhatASensorDoesNotReportShowsADashAndTheTileLabelTwoHyphens) {
    ManualEventLoop loop;
    ScriptedSensor sensor(loop, DiscoveredSensor{"AA:CC", "", std::nullopt});
    DeviceInfo bare;
    bare.deviceClassId = id(DeviceClass::dcAmmeter);
    // Streaming at 0 Hz reads as no rate at all.
    sensor.start(bare, true, 0);
    const SensorController& controller = *sensor.controller();
    const AppTexts& english = lookupAppLocalizations("en");

    // Just the first row has something to show without a description: it takes the controller's
    // own model label. The other eight are dashes.
    EXPECT_EQ(values(sensorDetailRows(english, controller)),
              (std::vector<std::string>{controller.modelLabel(), "—", "—", "—", "—", "—", "—", "—",
                                        "—"}));
    // The class says ammeter, yet no channel is described, and in that case the kind shown is
    // voltage.
    EXPECT_EQ(shownKind(controller), ChannelKind::voltage);
    const std::string label =
        tileAccessibleLabel(english, controller, tileStatus(controller, palette).kind);
    // The label keeps the units and puts two hyphens where the number would be. A search is
    // enough, because the name and state in front aren't the point here.
    EXPECT_NE(label.find(" · --% · -- dBm"), std::string::npos) << label;
}

TEST(SensorDetailsTest, AFailedStartUpNeedsAttentionOnlyInThePanelAndADropReadsDisconnected) {
    ManualEventLoop loop;
    ScriptedSensor streaming(loop, DiscoveredSensor{"A", "A", std::nullopt});
    streaming.start(describedVoltmeter(), true);
    ScriptedSensor failed(loop, DiscoveredSensor{"B", "B", std::nullopt});
    failed.failStartUp();
    // Both the failed and the dropped sensor must carry an error. With that secured, the cases
    // below show that an error alone doesn't decide between needing attention and being
    // disconnected.
    ASSERT_TRUE(failed.controller()->lastError());
    ScriptedSensor dropped(loop, DiscoveredSensor{"C", "C", std::nullopt});
    dropped.start(describedVoltmeter(), true);
    dropped.reportConnection(false);
    ASSERT_TRUE(dropped.controller()->lastError());

    const struct {
        // References into the sensors above, which must outlive the table.
        const SensorController& sensor;
        SensorStatusKind tile;
        SensorStatusKind panel;
    } cases[] = {
        {*streaming.controller(), SensorStatusKind::streaming, SensorStatusKind::streaming},
        {*failed.controller(), SensorStatusKind::disconnected, SensorStatusKind::needsAttention},
        {*dropped.controller(), SensorStatusKind::disconnected, SensorStatusKind::disconnected},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(tileStatus(testCase.sensor, palette).kind, testCase.tile);
        EXPECT_EQ(panelStatus(testCase.sensor, palette).kind, testCase.panel);
    }
}

}  // namespace
}  // namespace quorvel
