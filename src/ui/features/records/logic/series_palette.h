#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorvel {

// Two series colours this far apart (CIEDE2000) are told apart at a glance, for typical vision
// and for each of the common colour-vision deficiencies.
inline constexpr double distinctSeriesDifference = 10;

// Eight colours for chart series after Okabe and Ito's palette, each at least 3:1 against the
// chart's surface: on a light surface its black, orange, sky blue and yellow give way to dark
// colours that keep their contrast in a bright room; on a dark one its black turns near-white.
[[nodiscard]] std::span<const std::uint32_t> seriesPalette(bool darkSurface);

// One colour per series (0xAARRGGBB). A series keeps its sensor's own colour when no other
// series has it, so a class sees the colour it knows from the card; the others take the
// palette's colours in order, passing over those too close to a colour kept. Past the palette's
// end colours repeat and the line's pattern tells the series apart.
[[nodiscard]] std::vector<std::uint32_t> seriesColors(std::span<const std::uint32_t> ownColors,
                                                      bool darkSurface);

// Whether two colours stay distinctSeriesDifference apart for every colour vision.
[[nodiscard]] bool distinctForEveryVision(std::uint32_t first, std::uint32_t second);

}  // namespace quorvel
