/*
 * Chooses the colours in which chart series are drawn. seriesColors() first keeps the own colours
 * that occur once, then narrows the surface's palette to the colours distinct from those kept, and
 * finally deals these out in order to the remaining series. The order of the palette arrays thus
 * decides which colours appear first.
 */
#include "ui/features/records/logic/series_palette.h"

#include <algorithm>
#include <array>

#include "ui/logic/color/color_difference.h"
#include "ui/logic/color/color_vision.h"

namespace quorvel {
namespace {

constexpr std::array<std::uint32_t, 8> lightSeriesColors{
    0xFF0072B2,  // blue
    0xFFD55E00,  // vermillion
    0xFF009E73,  // bluish green
    0xFFCC79A7,  // reddish purple
    0xFF1A1A1A,  // black
    0xFF882200,  // brown
    0xFF0000AA,  // navy
    0xFF775566,  // plum grey
};

constexpr std::array<std::uint32_t, 8> darkSeriesColors{
    0xFF56B4E9,  // sky blue
    0xFFE69F00,  // orange
    0xFF009E73,  // bluish green
    0xFFCC79A7,  // reddish purple
    0xFFF0E442,  // yellow
    0xFFF2F2F2,  // near-white
    0xFFD55E00,  // vermillion
    0xFF0072B2,  // blue
};

}  // namespace

std::span<const std::uint32_t> seriesPalette(bool darkSurface) {
    return darkSurface ? std::span<const std::uint32_t>(darkSeriesColors)
                       : std::span<const std::uint32_t>(lightSeriesColors);
}

bool distinctForEveryVision(std::uint32_t first, std::uint32_t second) {
    // One simulated vision in which the pair falls below the threshold is enough to reject it.
    return std::ranges::all_of(color::allColorVisions, [first, second](color::ColorVision vision) {
        return color::colorDifference(color::simulateColorVision(first, vision),
                                      color::simulateColorVision(second, vision)) >=
               distinctSeriesDifference;
    });
}

std::vector<std::uint32_t> seriesColors(std::span<const std::uint32_t> ownColors,
                                        bool darkSurface) {
    std::vector<std::uint32_t> colors(ownColors.size());
    std::vector<bool> kept(ownColors.size());
    std::vector<std::uint32_t> keptColors;
    for (std::size_t i = 0; i < ownColors.size(); ++i) {
        // A shared colour is kept by none of its series: of A, A, B only B stays, and both A
        // series take palette colours.
        kept[i] = std::count(ownColors.begin(), ownColors.end(), ownColors[i]) == 1;
        if (kept[i]) {
            colors[i] = ownColors[i];
            keptColors.push_back(ownColors[i]);
        }
    }
    std::vector<std::uint32_t> free;
    for (const std::uint32_t candidate : seriesPalette(darkSurface)) {
        if (std::ranges::all_of(keptColors, [candidate](std::uint32_t keptColor) {
                return distinctForEveryVision(candidate, keptColor);
            })) {
            free.push_back(candidate);
        }
    }
    // The kept colours can rule out the whole palette. Falling back to all of it keeps the modulo
    // below from dividing by zero, though a dealt colour may then lie close to a kept one.
    if (free.empty()) {
        free.assign(seriesPalette(darkSurface).begin(), seriesPalette(darkSurface).end());
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < ownColors.size(); ++i) {
        if (!kept[i]) {
            // `next` advances only for series without a kept colour, so kept ones use up no
            // palette entry. With three free colours, the fourth such series gets the first colour
            // again.
            colors[i] = free[next % free.size()];
            ++next;
        }
    }
    return colors;
}

}  // namespace quorvel
