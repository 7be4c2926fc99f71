/*
 * Pins the identifier and label of each device class, and the lookup from identifier back to
 * class, by walking a hand-written table in step with allDeviceClasses.
 */
#include "domain/models/device_class.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct ClassRow {
    DeviceClass member;
    int id;
    const char* label;
};

// Rows follow the order of allDeviceClasses, because the test pairs them by index. The last two
// classes share one label, so the text cannot tell generic from unknown; only the identifiers 255
// and 65535 do.
constexpr ClassRow classTable[] = {
    {DeviceClass::dcVoltmeter, 1, "电压表"},
    {DeviceClass::dcAmmeter, 2, "电流表"},
    {DeviceClass::acVoltmeter, 3, "交流电压表"},
    {DeviceClass::acAmmeter, 4, "交流电流表"},
    {DeviceClass::resistanceMeter, 5, "电阻表"},
    {DeviceClass::powerMeter, 6, "功率计"},
    {DeviceClass::energyMeter, 7, "电能表"},
    {DeviceClass::thermometer, 8, "温度计"},
    {DeviceClass::frequencyMeter, 9, "频率计"},
    {DeviceClass::forceSensor, 10, "力传感器"},
    {DeviceClass::weightScale, 11, "称重传感器"},
    {DeviceClass::pressureSensor, 12, "压力传感器"},
    {DeviceClass::humiditySensor, 13, "湿度传感器"},
    {DeviceClass::lightMeter, 14, "光照传感器"},
    {DeviceClass::phMeter, 15, "pH 传感器"},
    {DeviceClass::multimeter, 16, "数字万用表"},
    {DeviceClass::strainGauge, 17, "应变传感器"},
    {DeviceClass::generic, 255, "数字传感器"},
    {DeviceClass::unknown, 65535, "数字传感器"},
};

TEST(DeviceClass, EveryMemberHasItsIdentifierAndLabelInDeclarationOrder) {
    ASSERT_EQ(std::size(classTable), allDeviceClasses.size());
    for (std::size_t i = 0; i < allDeviceClasses.size(); ++i) {
        const auto& row = classTable[i];
        EXPECT_EQ(allDeviceClasses[i], row.member) << i;
        EXPECT_EQ(id(row.member), row.id) << row.label;
        EXPECT_EQ(label(row.member), row.label) << row.id;
        EXPECT_EQ(deviceClassFromId(row.id), row.member) << row.id;
    }
}

TEST(DeviceClass, IdentifiersWithoutAMemberAreUnknown) {
    // The values sit at the edges of the gaps: 0 and 18 around the run of 1 to 17, 254 and 256
    // around generic, 65534 and 65536 around unknown. An unlisted identifier becomes unknown
    // rather than generic.
    for (const int unlisted : {0, 18, 254, 256, 65534, 65536}) {
        EXPECT_EQ(deviceClassFromId(unlisted), DeviceClass::unknown) << unlisted;
    }
}

}  // namespace
}  // namespace quorvel
