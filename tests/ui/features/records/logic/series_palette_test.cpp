/*
 * Checks the colours given to chart series. Each theme's eight palette entries are measured
 * against that theme's surface and against each other. Then seriesColors is run on lists whose own
 * colours repeat, differ or outnumber the palette.
 */
#include "ui/features/records/logic/series_palette.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/logic/app_palette.h"
#include "ui/logic/color/color_utils.h"
#include "ui/logic/color/contrast.h"

namespace quorvel {
namespace {

// Only lightness counts here: both colours are reduced to their L* tone first, so two hues of
// equal tone give a ratio of 1.
double contrastOn(std::uint32_t color, std::uint32_t surface) {
    return color::contrastRatioOfTones(color::lstarFromArgb(color), color::lstarFromArgb(surface));
}

TEST(SeriesPaletteTest, EveryPairIsToldApartByEveryVisionAndStandsOutOnItsSurface) {
    for (const bool dark : {false, true}) {
        const std::uint32_t surface =
            (dark ? AppPalette::dark(0xFF3B82F6) : AppPalette::light(0xFF3B82F6)).surface;
        const std::span<const std::uint32_t> palette = seriesPalette(dark);
        ASSERT_EQ(palette.size(), 8U);
        for (std::size_t i = 0; i < palette.size(); ++i) {
            EXPECT_GE(contrastOn(palette[i], surface), 3.0) << dark << " " << i;
            // Starting at i + 1 compares each pair once, 28 pairs for eight colours.
            for (std::size_t j = i + 1; j < palette.size(); ++j) {
                EXPECT_TRUE(distinctForEveryVision(palette[i], palette[j]))
                    << dark << " " << i << " " << j;
            }
        }
    }
}

TEST(SeriesPaletteTest, ASensorsOwnColourStaysWhereItNamesOneSeries) {
    const std::uint32_t accent = 0xFF3B82F6;
    const std::uint32_t temperature = 0xFFEA580C;
    const std::uint32_t ph = 0xFF65A30D;
    const std::span<const std::uint32_t> palette = seriesPalette(false);

    // Voltmeters and ammeters share the accent: they take the palette in order. The thermometer
    // keeps its orange, and the vermillion too close to it is passed over.
    const std::vector<std::uint32_t> own{accent, accent, temperature, accent};
    const std::vector<std::uint32_t> colors = seriesColors(own, false);
    ASSERT_EQ(colors.size(), 4U);
    EXPECT_EQ(colors[0], palette[0]);
    // Guards the premise of the next check: series 1 moves on to palette[2] only because
    // palette[1] is too close to the thermometer's orange.
    EXPECT_FALSE(distinctForEveryVision(palette[1], temperature));
    EXPECT_EQ(colors[1], palette[2]);
    EXPECT_EQ(colors[2], temperature);
    EXPECT_EQ(colors[3], palette[3]);

    // Every series its own colour: nothing changes.
    const std::vector<std::uint32_t> distinct{accent, temperature, ph};
    EXPECT_EQ(seriesColors(distinct, true), distinct);

    // More series than colours: the palette repeats.
    const std::vector<std::uint32_t> many(10, accent);
    const std::vector<std::uint32_t> repeated = seriesColors(many, true);
    // Ten series over eight colours: index 8 wraps to 0 and index 9 to 1.
    EXPECT_EQ(repeated[8], seriesPalette(true)[0]);
    EXPECT_EQ(repeated[9], seriesPalette(true)[1]);
    EXPECT_TRUE(seriesColors({}, false).empty());
}

}  // namespace
}  // namespace quorvel
