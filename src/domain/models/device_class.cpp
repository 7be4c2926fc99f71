/*
 * Maps device classes to default names and numeric identifiers back to classes. The lookup
 * searches the table of members instead of casting, so its result is a declared member whatever
 * number comes in.
 */
#include "domain/models/device_class.h"

#include <algorithm>

namespace quorvel {

std::string_view label(DeviceClass deviceClass) {
    switch (deviceClass) {
        case DeviceClass::dcVoltmeter:
            return "电压表";
        case DeviceClass::dcAmmeter:
            return "电流表";
        case DeviceClass::acVoltmeter:
            return "交流电压表";
        case DeviceClass::acAmmeter:
            return "交流电流表";
        case DeviceClass::resistanceMeter:
            return "电阻表";
        case DeviceClass::powerMeter:
            return "功率计";
        case DeviceClass::energyMeter:
            return "电能表";
        case DeviceClass::thermometer:
            return "温度计";
        case DeviceClass::frequencyMeter:
            return "频率计";
        case DeviceClass::forceSensor:
            return "力传感器";
        case DeviceClass::weightScale:
            return "称重传感器";
        case DeviceClass::pressureSensor:
            return "压力传感器";
        case DeviceClass::humiditySensor:
            return "湿度传感器";
        case DeviceClass::lightMeter:
            return "光照传感器";
        case DeviceClass::phMeter:
            return "pH 传感器";
        case DeviceClass::multimeter:
            return "数字万用表";
        case DeviceClass::strainGauge:
            return "应变传感器";
        // Both share the neutral name below, as does a value outside the enumeration, so the label
        // is never empty.
        case DeviceClass::generic:
        case DeviceClass::unknown:
            break;
    }
    return "数字传感器";
}

DeviceClass deviceClassFromId(int id) {
    // The comparison is made as int, so 65537 does not wrap to `dcVoltmeter` but gives `unknown`.
    // 255 finds `generic`, while 200 has no member and also gives `unknown`.
    const auto* found = std::ranges::find_if(
        allDeviceClasses, [id](DeviceClass deviceClass) { return quorvel::id(deviceClass) == id; });
    return found == allDeviceClasses.end() ? DeviceClass::unknown : *found;
}

}  // namespace quorvel
