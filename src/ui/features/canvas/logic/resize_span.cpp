/*
 * Turns pointer travel into whole-cell spans, each axis on its own, and passes the corner through
 * unchanged.
 */
#include "ui/features/canvas/logic/resize_span.h"

#include <algorithm>

#include "ui/features/canvas/logic/grid_rounding.h"

namespace quorvel {
namespace {

std::int64_t cellsFor(std::int64_t span, double cell, double gap, double travel,
                      std::int64_t maximum) {
    const auto count = static_cast<double>(span);
    // A span of n cells measures n * cell + (n - 1) * gap, so one more gap makes it a multiple of
    // cell + gap: cell 100, gap 10, span 1 and travel 120 give 230 / 110, about 2.09, hence 2.
    return roundedWithin((count * cell + gap * (count - 1) + travel + gap) / (cell + gap), 1,
                         maximum);
}

}  // namespace

SensorPlacement resizeSpan(const Grid& grid, const SensorPlacement& start, GridPoint travel) {
    return {start.column, start.row,
            cellsFor(start.columnSpan, grid.cellWidth, grid.gap, travel.x,
                     std::min(grid.columns - start.column, maximumResizeSpan)),
            cellsFor(start.rowSpan, grid.cellHeight, grid.gap, travel.y, maximumResizeSpan)};
}

}  // namespace quorvel
