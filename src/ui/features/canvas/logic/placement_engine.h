#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/features/canvas/logic/grid.h"
#include "ui/features/canvas/logic/placement_map.h"
#include "ui/features/canvas/logic/sensor_placement.h"

namespace quorvel {

// Which cells of a rows × columns grid are taken, indexed [row][column].
using Occupancy = std::vector<std::vector<bool>>;

// Spans first (1…columns, 1…rows), then the corner, so that the placement lies inside the grid.
[[nodiscard]] SensorPlacement clampPlacement(const SensorPlacement& placement, std::int64_t columns,
                                             std::int64_t rows);

// True when every cell of `placement` lies inside `occupancy` and is free.
[[nodiscard]] bool areaFree(const Occupancy& occupancy, const SensorPlacement& placement);

// Places the entries of `source` that belong to `sensors` (clamped; earlier entries win a
// contested cell), then every other sensor in list order on the first free single cell, row by
// row. None when some sensor finds no free cell in columns × rows.
[[nodiscard]] std::optional<PlacementMap> tryLayout(const std::vector<std::string>& sensors,
                                                    std::int64_t columns, std::int64_t rows,
                                                    const PlacementMap& source);

// True when `placements` names only current sensors, lies within `columns` (rows are unbounded),
// has no overlaps, and leaves a free single cell for every other sensor within four more rows.
[[nodiscard]] bool canApply(const PlacementMap& placements, std::int64_t columns, std::int64_t rows,
                            const std::vector<std::string>& sensors);

// The topmost, then leftmost, position of a columnSpan × rowSpan card that overlaps nothing in
// `placements`, searching rows while the card ends within `rowLimit`.
[[nodiscard]] std::optional<SensorPlacement> findFreePlacement(const PlacementMap& placements,
                                                               std::int64_t columnSpan,
                                                               std::int64_t rowSpan,
                                                               std::int64_t columns,
                                                               std::int64_t rowLimit);

// The stored placements after giving sensor `id` the placement `placement` in `grid` and moving
// every stored card in its way to the topmost, then leftmost, free position of its own size.
// None when some displaced card finds no room or the result fails `canApply`.
[[nodiscard]] std::optional<PlacementMap> layoutForPlacement(
    const std::string& id, const SensorPlacement& placement, const PlacementMap& stored,
    const Grid& grid, const std::vector<std::string>& sensors);

}  // namespace quorvel
