/*
 * Divides the corner's distance from the grid origin by one cell plus its gap: with cells 270 wide
 * and gaps of 14, a distance of 430 gives 1.51, so column 2 if the spans fit there.
 */
#include "ui/features/canvas/logic/drop_target.h"

#include "ui/features/canvas/logic/grid_rounding.h"

namespace quorvel {

SensorPlacement targetAt(const Grid& grid, GridPoint corner, const SensorPlacement& start) {
    return {roundedWithin((corner.x - grid.originX) / (grid.cellWidth + grid.gap), 0,
                          grid.columns - start.columnSpan),
            roundedWithin((corner.y - grid.originY) / (grid.cellHeight + grid.gap), 0,
                          grid.rows - start.rowSpan),
            start.columnSpan, start.rowSpan};
}

}  // namespace quorvel
