#pragma once

#include <cstdint>

#include "ui/features/canvas/logic/grid.h"
#include "ui/features/canvas/logic/sensor_placement.h"

namespace quorvel {

// Cards grow to at most this many columns and rows.
inline constexpr std::int64_t maximumResizeSpan = 3;

// The placement a resize asks for after the pointer travelled `travel` from the start: the
// whole number of cells closest to the start size plus the travel, at least 1 × 1, at most
// 3 × 3 and never past the grid's last column. The top-left cell stays where it is.
[[nodiscard]] SensorPlacement resizeSpan(const Grid& grid, const SensorPlacement& start,
                                         GridPoint travel);

}  // namespace quorvel
