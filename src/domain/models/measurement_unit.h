#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvel {

// The unit of a channel's physical value. The value of each member is its one-byte identifier.
enum class MeasurementUnit : std::uint8_t {
    volt = 1,
    ampere = 2,
    ohm = 3,
    watt = 4,
    celsius = 5,
    hertz = 6,
    percent = 7,
    wattHour = 8,
    newton = 9,
    kilogramForce = 10,
    gram = 11,
    kilogram = 12,
    pascal = 13,
    kilopascal = 14,
    lux = 15,
    relativeHumidity = 16,
    ph = 17,
    none = 255,
};

// Every member, in declaration order.
inline constexpr std::array allMeasurementUnits{
    MeasurementUnit::volt,    MeasurementUnit::ampere,
    MeasurementUnit::ohm,     MeasurementUnit::watt,
    MeasurementUnit::celsius, MeasurementUnit::hertz,
    MeasurementUnit::percent, MeasurementUnit::wattHour,
    MeasurementUnit::newton,  MeasurementUnit::kilogramForce,
    MeasurementUnit::gram,    MeasurementUnit::kilogram,
    MeasurementUnit::pascal,  MeasurementUnit::kilopascal,
    MeasurementUnit::lux,     MeasurementUnit::relativeHumidity,
    MeasurementUnit::ph,      MeasurementUnit::none,
};

[[nodiscard]] constexpr std::uint8_t id(MeasurementUnit unit) {
    return static_cast<std::uint8_t>(unit);
}

// What is shown after a value ("V", "°C"); empty for `none`.
[[nodiscard]] std::string_view symbol(MeasurementUnit unit);

// The Chinese name of the unit, the same in both interface languages: screens show symbol().
[[nodiscard]] std::string_view label(MeasurementUnit unit);

// The member with this identifier; `none` for identifiers that have none.
[[nodiscard]] MeasurementUnit measurementUnitFromId(int id);

}  // namespace quorvel
