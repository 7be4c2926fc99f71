#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvel {

// The class of instrument a sensor reports. The value of each member is its 16-bit identifier.
enum class DeviceClass : std::uint16_t {
    dcVoltmeter = 1,
    dcAmmeter = 2,
    acVoltmeter = 3,
    acAmmeter = 4,
    resistanceMeter = 5,
    powerMeter = 6,
    energyMeter = 7,
    thermometer = 8,
    frequencyMeter = 9,
    forceSensor = 10,
    weightScale = 11,
    pressureSensor = 12,
    humiditySensor = 13,
    lightMeter = 14,
    phMeter = 15,
    multimeter = 16,
    strainGauge = 17,
    generic = 255,
    unknown = 0xFFFF,
};

// Every member, in declaration order.
inline constexpr std::array allDeviceClasses{
    DeviceClass::dcVoltmeter,    DeviceClass::dcAmmeter,       DeviceClass::acVoltmeter,
    DeviceClass::acAmmeter,      DeviceClass::resistanceMeter, DeviceClass::powerMeter,
    DeviceClass::energyMeter,    DeviceClass::thermometer,     DeviceClass::frequencyMeter,
    DeviceClass::forceSensor,    DeviceClass::weightScale,     DeviceClass::pressureSensor,
    DeviceClass::humiditySensor, DeviceClass::lightMeter,      DeviceClass::phMeter,
    DeviceClass::multimeter,     DeviceClass::strainGauge,     DeviceClass::generic,
    DeviceClass::unknown,
};

[[nodiscard]] constexpr std::uint16_t id(DeviceClass deviceClass) {
    return static_cast<std::uint16_t>(deviceClass);
}

// The Chinese default name a device of this class carries when it gives none. It is the same
// in both interface languages, so screens never show it as is: they show deviceClassName() or
// sensorDisplayName() (l10n/display_texts.h).
[[nodiscard]] std::string_view label(DeviceClass deviceClass);

// The member with this identifier; `unknown` for identifiers that have none.
[[nodiscard]] DeviceClass deviceClassFromId(int id);

}  // namespace quorvel
