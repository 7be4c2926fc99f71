#pragma once

#include "ui/features/canvas/logic/grid.h"
#include "ui/features/canvas/logic/sensor_placement.h"

namespace quorvel {

// The cell nearest to a dragged card's top-left corner `corner` (halves away from zero), with
// the spans of `start`, kept inside the grid's columns and current rows.
[[nodiscard]] SensorPlacement targetAt(const Grid& grid, GridPoint corner,
                                       const SensorPlacement& start);

}  // namespace quorvel
