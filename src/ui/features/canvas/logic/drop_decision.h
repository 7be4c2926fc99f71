#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/features/canvas/logic/grid.h"
#include "ui/features/canvas/logic/placement_map.h"
#include "ui/features/canvas/logic/sensor_placement.h"

namespace quorvel {

// The first card of `placements` other than `draggedId` that overlaps `target`, by identifier.
[[nodiscard]] const PlacementMap::Entry* occupantAt(const PlacementMap& placements,
                                                    const SensorPlacement& target,
                                                    const std::string& draggedId);

// The stored placements after dropping card `id` on `target` in `grid`: on a free area the card
// simply takes it; on another card the two swap top-left cells when the result is valid, and
// otherwise the cards in the way move aside. None when the drop cannot be satisfied.
[[nodiscard]] std::optional<PlacementMap> decideDrop(const Grid& grid, const PlacementMap& stored,
                                                     const std::vector<std::string>& sensors,
                                                     const std::string& id,
                                                     const SensorPlacement& target);

}  // namespace quorvel
