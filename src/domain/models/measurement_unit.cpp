/*
 * Maps measurement units to display text and turns a numeric identifier back into a unit. The two
 * text functions switch over the enumeration without a default case, so a compiler that warns
 * about unhandled enumerators can point at a new unit that has no text yet. The reverse lookup
 * scans allMeasurementUnits instead of casting, so a member left out of that array would come back
 * as `none`. The returned views refer to string literals and stay valid for the whole run.
 */
#include "domain/models/measurement_unit.h"

#include <algorithm>

namespace quorvel {

std::string_view symbol(MeasurementUnit unit) {
    switch (unit) {
        case MeasurementUnit::volt:
            return "V";
        case MeasurementUnit::ampere:
            return "A";
        case MeasurementUnit::ohm:
            return "Ω";
        case MeasurementUnit::watt:
            return "W";
        case MeasurementUnit::celsius:
            return "°C";
        case MeasurementUnit::hertz:
            return "Hz";
        case MeasurementUnit::percent:
            return "%";
        case MeasurementUnit::wattHour:
            return "Wh";
        case MeasurementUnit::newton:
            return "N";
        case MeasurementUnit::kilogramForce:
            return "kgf";
        case MeasurementUnit::gram:
            return "g";
        case MeasurementUnit::kilogram:
            return "kg";
        case MeasurementUnit::pascal:
            return "Pa";
        case MeasurementUnit::kilopascal:
            return "kPa";
        case MeasurementUnit::lux:
            return "lx";
        case MeasurementUnit::relativeHumidity:
            return "%RH";
        case MeasurementUnit::ph:
            return "pH";
        case MeasurementUnit::none:
            break;
    }
    return "";
}

// Unlike symbol(), this gives `none` a visible text; a value outside the enumeration falls through
// to the same text.
std::string_view label(MeasurementUnit unit) {
    switch (unit) {
        case MeasurementUnit::volt:
            return "伏特";
        case MeasurementUnit::ampere:
            return "安培";
        case MeasurementUnit::ohm:
            return "欧姆";
        case MeasurementUnit::watt:
            return "瓦特";
        case MeasurementUnit::celsius:
            return "摄氏度";
        case MeasurementUnit::hertz:
            return "赫兹";
        case MeasurementUnit::percent:
            return "百分比";
        case MeasurementUnit::wattHour:
            return "瓦时";
        case MeasurementUnit::newton:
            return "牛顿";
        case MeasurementUnit::kilogramForce:
            return "千克力";
        case MeasurementUnit::gram:
            return "克";
        case MeasurementUnit::kilogram:
            return "千克";
        case MeasurementUnit::pascal:
            return "帕斯卡";
        case MeasurementUnit::kilopascal:
            return "千帕";
        case MeasurementUnit::lux:
            return "勒克斯";
        case MeasurementUnit::relativeHumidity:
            return "相对湿度";
        case MeasurementUnit::ph:
            return "酸碱度";
        case MeasurementUnit::none:
            break;
    }
    return "无单位";
}

// The id stays an int for the comparison, so 257 does not wrap round to 1 (`volt`) but matches
// nothing and gives `none`.
MeasurementUnit measurementUnitFromId(int id) {
    const auto* found = std::ranges::find_if(
        allMeasurementUnits, [id](MeasurementUnit unit) { return quorvel::id(unit) == id; });
    // An id of 255 finds `none` itself, so callers cannot tell it from an unknown id such as 18.
    return found == allMeasurementUnits.end() ? MeasurementUnit::none : *found;
}

}  // namespace quorvel
