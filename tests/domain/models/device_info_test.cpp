/*
 * Checks the description of a device and the ordered map that holds tagged byte values. A default
 * description must already be usable, with labels that fall back from the given texts to the
 * device class. The map is tested for its order as well as its contents.
 */
#include "domain/models/device_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quorvel {
namespace {

TEST(DeviceInfo, DefaultDescriptionStandsInForAnUnknownDevice) {
    const DeviceInfo info;
    EXPECT_EQ(info.versionMajor, 1);
    EXPECT_EQ(info.versionMinor, 0);
    EXPECT_EQ(info.deviceClassId, 65535);
    EXPECT_EQ(info.deviceClass(), DeviceClass::unknown);
    EXPECT_EQ(info.capabilities, 0U);
    EXPECT_FALSE(info.batteryPercent);
    EXPECT_FALSE(info.batteryMillivolts);
    EXPECT_EQ(info.uptimeSeconds, 0U);
    EXPECT_TRUE(info.channels.empty());
    EXPECT_EQ(info.maxSampleRateHz, 100);
    EXPECT_EQ(info.defaultSampleRateHz, 10);
    EXPECT_TRUE(info.extraTlvs.empty());
    EXPECT_EQ(info.displayName(), "数字传感器");
    EXPECT_EQ(info.modelLabel(), "数字传感器");
}

// The two labels differ when both texts are set: the display name takes the name, while the model
// label takes the model. With neither set, both use the class label, and class 0, which has no
// member, gets the label of unknown.
TEST(DeviceInfo, DisplayNamePrefersNameThenModelThenClass) {
    struct Case {
        const char* name;
        const char* model;
        std::uint16_t classId;
        const char* displayName;
        const char* modelLabel;
    };
    const Case cases[] = {
        {"电压表", "", 1, "电压表", "电压表"},     {"", "M1", 1, "M1", "M1"},
        {"Bench A", "M1", 2, "Bench A", "M1"},     {"", "", 2, "电流表", "电流表"},
        {"", "", 255, "数字传感器", "数字传感器"}, {"", "", 0, "数字传感器", "数字传感器"},
    };
    for (const auto& c : cases) {
        const DeviceInfo info{.model = c.model, .name = c.name, .deviceClassId = c.classId};
        EXPECT_EQ(info.displayName(), c.displayName) << c.name << "/" << c.model;
        EXPECT_EQ(info.modelLabel(), c.modelLabel) << c.name << "/" << c.model;
    }
}

TEST(TlvMap, KeepsFirstStoredOrderAndReplacesInPlace) {
    TlvMap map;
    map.set(0x20, std::vector<std::uint8_t>{1});
    map.set(0x00, std::vector<std::uint8_t>{2});
    // Replaces the bytes stored under 0x20 without moving the entry, so it remains ahead of 0x00
    // and the size stays 2.
    map.set(0x20, std::vector<std::uint8_t>{3, 4});

    ASSERT_EQ(map.size(), 2U);
    EXPECT_EQ(map.begin()->first, 0x20);
    EXPECT_EQ(*map.find(0x20), (std::vector<std::uint8_t>{3, 4}));
    EXPECT_EQ(*map.find(0x00), std::vector<std::uint8_t>{2});
    EXPECT_EQ(map.find(0x21), nullptr);

    TlvMap reversed;
    reversed.set(0x00, std::vector<std::uint8_t>{2});
    reversed.set(0x20, std::vector<std::uint8_t>{3, 4});
    // Both maps hold equal entries, so the inequality shows that comparison depends on their
    // order.
    EXPECT_NE(map, reversed);
}

}  // namespace
}  // namespace quorvel
