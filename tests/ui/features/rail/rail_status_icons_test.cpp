/*
 * Checks the small battery and signal icons of the rail: which colour or number of bars a reading
 * maps to, and the size of the two stacked together. The mappings are static functions tested with
 * values on both sides of each limit; only the size test builds a widget.
 */
#include <gtest/gtest.h>

#include "tests/support/published_models.h"
#include "ui/features/rail/rail_status_icons.h"
#include "ui/shell/painting.h"

namespace quorvel {
namespace {

TEST(RailStatusIconsTest, BatteryColourWarnsAtLowCharge) {
    const AppPalette palette = AppPalette::dark(0xFF5599EE);
    // An unknown level is muted too, but at 60 % opacity, so it differs from a well charged
    // battery.
    QColor faint = qColor(palette.textMuted);
    faint.setAlphaF(0.6F);
    struct Case {
        std::optional<int> level;
        QColor expected;
    };
    // The limits belong to the lower band: 15 is still danger and 30 still warning.
    const Case cases[] = {
        {std::nullopt, faint},
        {0, qColor(palette.danger)},
        {15, qColor(palette.danger)},
        {16, qColor(palette.warning)},
        {30, qColor(palette.warning)},
        {31, qColor(palette.textMuted)},
        {100, qColor(palette.textMuted)},
    };
    for (const Case& c : cases) {
        // Compared as 8-bit values, since QColor stores channels more finely and equality there
        // could fail on rounding.
        EXPECT_EQ(RailStatusIcons::batteryColor(c.level, palette).rgba(), c.expected.rgba())
            << c.level.value_or(-1);
    }
}

TEST(RailStatusIconsTest, SignalBarsAndColourFromStrength) {
    struct Case {
        std::optional<int> rssi;
        int bars;
    };
    // Four bars down to -55, three to -67, two to -80 and one below that, however weak. Zero bars
    // means no reading.
    const Case cases[] = {
        {std::nullopt, 0}, {-30, 4}, {-55, 4}, {-56, 3},  {-67, 3},
        {-68, 2},          {-80, 2}, {-81, 1}, {-120, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RailStatusIcons::signalBars(c.rssi), c.bars) << c.rssi.value_or(0);
    }
    const AppPalette palette = AppPalette::light(0xFF5599EE);
    QColor weak = qColor(palette.warning);
    weak.setAlphaF(0.9F);
    EXPECT_EQ(RailStatusIcons::signalColor(0, palette).rgba(), weak.rgba());
    EXPECT_EQ(RailStatusIcons::signalColor(1, palette).rgba(), weak.rgba());
    EXPECT_EQ(RailStatusIcons::signalColor(2, palette), qColor(palette.textMuted));
}

TEST(RailStatusIconsTest, BatterySitsTwoPixelsAboveTheSignal) {
    PublishedModels published;
    RailStatusIcons icons(50, -60, published.window);
    // From top to bottom: 7 for the battery, the gap of 2 and 10 for the signal, 19 in all.
    EXPECT_EQ(icons.size(), QSize(13, 7 + 2 + 10));
}

}  // namespace
}  // namespace quorvel
