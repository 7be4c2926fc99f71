#pragma once

#include <vector>

#include "ui/features/records/logic/chart_point.h"
#include "ui/logic/chart_axis.h"

namespace quorvel {

// A rectangle in pixels, y pointing down.
struct PlotRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double right() const { return left + width; }
    [[nodiscard]] double bottom() const { return top + height; }

    bool operator==(const PlotRect&) const = default;
};

// Puts a plot's data on its pixels: the x axis along the width, the y axis up the height.
struct ChartMapping {
    PlotRect area;
    ChartAxis x;
    ChartAxis y;

    [[nodiscard]] ChartPoint toPixel(ChartPoint value) const;
};

// `count` rectangles of equal height stacked in `whole`, `gap` apart, top first; none for a
// count that is not positive.
[[nodiscard]] std::vector<PlotRect> stackPanels(const PlotRect& whole, int count, double gap);

// The line through `pixels` as the screen can show it: consecutive points in the same pixel column
// are reduced to the first, the lowest, the highest and the last of them, in their order. A line
// of thousands of rows keeps its shape, peaks included, at a few points per column.
[[nodiscard]] std::vector<ChartPoint> thinToPixelColumns(const std::vector<ChartPoint>& pixels);

// Pixels between ticks that keep their labels apart.
inline constexpr double horizontalTickSpacing = 90;
inline constexpr double verticalTickSpacing = 44;

}  // namespace quorvel
