/*
 * Pins the identifier, symbol and label of each measurement unit, and the lookup from identifier
 * back to unit, by walking a hand-written table in step with allMeasurementUnits.
 */
#include "domain/models/measurement_unit.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct UnitRow {
    MeasurementUnit member;
    int id;
    const char* symbol;
    const char* label;
};

// Keep the rows in the order of allMeasurementUnits, as they are matched by index. The ohm symbol
// is escaped because Greek capital omega, U+03A9, looks the same as the separate ohm sign U+2126,
// and a mix-up would fail the comparison with no visible difference.
constexpr UnitRow unitTable[] = {
    {MeasurementUnit::volt, 1, "V", "伏特"},
    {MeasurementUnit::ampere, 2, "A", "安培"},
    {MeasurementUnit::ohm, 3, "\u03A9", "欧姆"},
    {MeasurementUnit::watt, 4, "W", "瓦特"},
    {MeasurementUnit::celsius, 5, "°C", "摄氏度"},
    {MeasurementUnit::hertz, 6, "Hz", "赫兹"},
    {MeasurementUnit::percent, 7, "%", "百分比"},
    {MeasurementUnit::wattHour, 8, "Wh", "瓦时"},
    {MeasurementUnit::newton, 9, "N", "牛顿"},
    {MeasurementUnit::kilogramForce, 10, "kgf", "千克力"},
    {MeasurementUnit::gram, 11, "g", "克"},
    {MeasurementUnit::kilogram, 12, "kg", "千克"},
    {MeasurementUnit::pascal, 13, "Pa", "帕斯卡"},
    {MeasurementUnit::kilopascal, 14, "kPa", "千帕"},
    {MeasurementUnit::lux, 15, "lx", "勒克斯"},
    {MeasurementUnit::relativeHumidity, 16, "%RH", "相对湿度"},
    {MeasurementUnit::ph, 17, "pH", "酸碱度"},
    {MeasurementUnit::none, 255, "", "无单位"},
};

TEST(MeasurementUnit, EveryMemberHasItsIdentifierSymbolAndLabelInDeclarationOrder) {
    ASSERT_EQ(std::size(unitTable), allMeasurementUnits.size());
    for (std::size_t i = 0; i < allMeasurementUnits.size(); ++i) {
        const auto& row = unitTable[i];
        EXPECT_EQ(allMeasurementUnits[i], row.member) << i;
        EXPECT_EQ(id(row.member), row.id) << row.label;
        EXPECT_EQ(symbol(row.member), row.symbol) << row.id;
        EXPECT_EQ(label(row.member), row.label) << row.id;
        EXPECT_EQ(measurementUnitFromId(row.id), row.member) << row.id;
    }
}

TEST(MeasurementUnit, IdentifiersWithoutAMemberAreNone) {
    // These are the neighbours of the listed identifiers 1 to 17 and 255. An unlisted one maps to
    // none instead of causing an error.
    for (const int unlisted : {0, 18, 254, 256}) {
        EXPECT_EQ(measurementUnitFromId(unlisted), MeasurementUnit::none) << unlisted;
    }
}

}  // namespace
}  // namespace quorvel
