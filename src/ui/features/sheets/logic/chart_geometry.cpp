/*
 * Maps data values to pixels in a plot rectangle and divides a rectangle into equal stacked
 * panels.
 */
#include "ui/features/sheets/logic/chart_geometry.h"

#include <algorithm>

namespace quorvel {

ChartPoint ChartMapping::toPixel(ChartPoint value) const {
    // Pixel y grows downwards, so the y fraction is measured up from the bottom edge.
    return {area.left + x.fraction(value.x) * area.width,
            area.bottom() - y.fraction(value.y) * area.height};
}

std::vector<PlotRect> stackPanels(const PlotRect& whole, int count, double gap) {
    std::vector<PlotRect> panels;
    if (count <= 0) {
        return panels;
    }
    // Height 100, count 3 and gap 5 give (100 - 10) / 3 = 30, with tops at 0, 35 and 70. Gaps
    // larger than the whole leave panels of zero height.
    const double height = std::max(0.0, (whole.height - gap * (count - 1)) / count);
    panels.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        panels.push_back({whole.left, whole.top + i * (height + gap), whole.width, height});
    }
    return panels;
}

}  // namespace quorvel
