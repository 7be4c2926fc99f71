/*
 * Fixes the look of sensors as lookup tables: a colour and an icon name by channel kind, and a
 * colour by connection status. Voltage, current and custom channels take their colour from the
 * palette, so they follow the chosen accent and theme, while the other listed kinds keep one
 * literal colour. The functions under test need no widget or set-up, only a kind and, for colours,
 * a palette.
 */
#include <gtest/gtest.h>

#include <array>

#include "ui/logic/sensor_color.h"
#include "ui/logic/sensor_icon.h"
#include "ui/logic/sensor_status_visual.h"

namespace quorvel {
namespace {

TEST(SensorColorTest, VoltageAndCurrentFollowTheAccentOthersAreFixed) {
    // The two palettes differ in both brightness and seed colour, so a result that wrongly
    // depended on either would show up in one of them.
    const AppPalette light = AppPalette::light(0xFF112233);
    const AppPalette dark = AppPalette::dark(0xFF445566);
    for (const AppPalette& palette : {light, dark}) {
        EXPECT_EQ(sensorColor(ChannelKind::voltage, palette), palette.accentPrimary);
        EXPECT_EQ(sensorColor(ChannelKind::current, palette), palette.accentSecondary);
        EXPECT_EQ(sensorColor(ChannelKind::custom, palette), palette.textMuted);
    }
    // Related quantities share a colour on purpose here, such as force with strain and power with
    // energy, so a colour alone does not identify a kind. The values are ARGB with full opacity.
    const std::pair<ChannelKind, std::uint32_t> fixed[] = {
        {ChannelKind::temperature, 0xFFEA580C}, {ChannelKind::force, 0xFF7C3AED},
        {ChannelKind::strain, 0xFF7C3AED},      {ChannelKind::weight, 0xFF0891B2},
        {ChannelKind::pressure, 0xFF0891B2},    {ChannelKind::humidity, 0xFF0284C7},
        {ChannelKind::illuminance, 0xFFCA8A04}, {ChannelKind::ph, 0xFF65A30D},
        {ChannelKind::power, 0xFFD97706},       {ChannelKind::energy, 0xFFD97706},
        {ChannelKind::resistance, 0xFF9333EA},  {ChannelKind::frequency, 0xFF0D9488},
        {ChannelKind::dutyCycle, 0xFF0D9488},
    };
    for (const auto& [kind, colour] : fixed) {
        // The kind is cast to int because a scoped enum cannot be streamed into the failure
        // message.
        EXPECT_EQ(sensorColor(kind, light), colour) << static_cast<int>(kind);
        EXPECT_EQ(sensorColor(kind, dark), colour) << static_cast<int>(kind);
    }
}

TEST(SensorIconTest, EveryKindHasItsSymbol) {
    // The names are compared as text, so a spelling change fails here. Voltage and current share
    // the generic sensors symbol with custom channels and are told apart from them by colour.
    const std::pair<ChannelKind, std::string_view> icons[] = {
        {ChannelKind::temperature, "thermostat"},
        {ChannelKind::force, "fitness_center"},
        {ChannelKind::strain, "fitness_center"},
        {ChannelKind::weight, "scale"},
        {ChannelKind::pressure, "compress"},
        {ChannelKind::humidity, "water_drop"},
        {ChannelKind::illuminance, "light_mode"},
        {ChannelKind::ph, "science"},
        {ChannelKind::power, "bolt"},
        {ChannelKind::energy, "bolt"},
        {ChannelKind::resistance, "electric_bolt"},
        {ChannelKind::frequency, "waves"},
        {ChannelKind::dutyCycle, "waves"},
        {ChannelKind::voltage, "sensors"},
        {ChannelKind::current, "sensors"},
        {ChannelKind::custom, "sensors"},
    };
    for (const auto& [kind, name] : icons) {
        EXPECT_EQ(sensorIcon(kind), name) << static_cast<int>(kind);
    }
}

TEST(SensorStatusVisualTest, EachKindHasItsColour) {
    const AppPalette palette = AppPalette::light(0xFF3366CC);
    const std::array<SensorStatusVisual, 4> expected{{
        {SensorStatusKind::needsAttention, palette.danger},
        {SensorStatusKind::streaming, palette.success},
        {SensorStatusKind::connected, palette.warning},
        {SensorStatusKind::disconnected, palette.textMuted},
    }};
    for (const SensorStatusVisual& visual : expected) {
        // The whole struct is compared, so the returned kind must match the requested one as well
        // as the colour.
        EXPECT_EQ(sensorStatusVisual(visual.kind, palette), visual);
    }
}

}  // namespace
}  // namespace quorvel
