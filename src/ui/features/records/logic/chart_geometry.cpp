/*
 * Does the pixel arithmetic of the charts: splits a plot into stacked panels, maps data points
 * into one of them, and thins a mapped line. Thinning works on pixel positions, so it comes after
 * toPixel().
 */
#include "ui/features/records/logic/chart_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {

// Fractions are not clamped, so a value beyond its axis lands outside the area. y is subtracted
// from the bottom because pixels count downwards.
ChartPoint ChartMapping::toPixel(ChartPoint value) const {
    return {area.left + x.fraction(value.x) * area.width,
            area.bottom() - y.fraction(value.y) * area.height};
}

std::vector<PlotRect> stackPanels(const PlotRect& whole, int count, double gap) {
    std::vector<PlotRect> panels;
    if (count <= 0) {
        return panels;
    }
    // A height of 200 with 3 panels and a gap of 10 gives (200 - 20) / 3 = 60, with tops 0, 70 and
    // 140 below the first. Gaps larger than the whole give height 0, not a negative one.
    const double height = std::max(0.0, (whole.height - gap * (count - 1)) / count);
    panels.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        panels.push_back({whole.left, whole.top + i * (height + gap), whole.width, height});
    }
    return panels;
}

std::vector<ChartPoint> thinToPixelColumns(const std::vector<ChartPoint>& pixels) {
    std::vector<ChartPoint> thinned;
    thinned.reserve(pixels.size());
    std::size_t start = 0;
    while (start < pixels.size()) {
        const double column = std::floor(pixels[start].x);
        std::size_t end = start;
        std::size_t lowest = start;
        std::size_t highest = start;
        while (end < pixels.size() && std::floor(pixels[end].x) == column) {
            if (pixels[end].y < pixels[lowest].y) {
                lowest = end;
            }
            if (pixels[end].y > pixels[highest].y) {
                highest = end;
            }
            ++end;
        }
        // The extremes in the order they were met, each point once.
        const std::array kept{start, std::min(lowest, highest), std::max(lowest, highest), end - 1};
        // No point has this index, so the first is kept. The kept indexes never decrease, so
        // comparing with the previous one is enough to drop repeats: a lone point gives the same
        // index four times and is added once.
        std::size_t last = pixels.size();
        for (const std::size_t index : kept) {
            if (index != last) {
                thinned.push_back(pixels[index]);
                last = index;
            }
        }
        start = end;
    }
    return thinned;
}

}  // namespace quorvel
