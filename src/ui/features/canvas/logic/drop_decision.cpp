/*
 * Decides a drop from two maps: the grid's placements show which card is on the target, including
 * cards placed automatically, while changes go into a copy of the stored ones. A free target needs
 * no further check, a taken one is tried as a swap first and then as a displacement.
 */
#include "ui/features/canvas/logic/drop_decision.h"

#include <algorithm>

#include "ui/features/canvas/logic/placement_engine.h"

namespace quorvel {

const PlacementMap::Entry* occupantAt(const PlacementMap& placements, const SensorPlacement& target,
                                      const std::string& draggedId) {
    const auto it = std::ranges::find_if(placements, [&](const PlacementMap::Entry& entry) {
        return entry.first != draggedId && entry.second.overlaps(target);
    });
    return it == placements.end() ? nullptr : &*it;
}

std::optional<PlacementMap> decideDrop(const Grid& grid, const PlacementMap& stored,
                                       const std::vector<std::string>& sensors,
                                       const std::string& id, const SensorPlacement& target) {
    const auto* other = occupantAt(grid.placements, target, id);
    if (!other) {
        PlacementMap result = stored;
        result.set(id, target);
        return result;
    }
    const SensorPlacement* current = grid.placements.find(id);
    if (!current) {
        return std::nullopt;
    }
    // Each card keeps its own spans in the swap, so a larger card can reach past the grid or over
    // a third card, which canApply rejects.
    PlacementMap swapped = stored;
    swapped.set(id, target);
    swapped.set(other->first, other->second.copyWith(current->column, current->row));
    if (canApply(swapped, grid.columns, grid.rows, sensors)) {
        return swapped;
    }
    return layoutForPlacement(id, target, stored, grid, sensors);
}

}  // namespace quorvel
