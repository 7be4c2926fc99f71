/*
 * Places cards on a grid of cells. tryLayout is the forgiving pass behind each grid: it clamps
 * stored placements, drops those that collide and fills the remaining sensors into free cells.
 * canApply is the strict check for a map about to be stored: it rejects what tryLayout would
 * quietly correct, then runs tryLayout to see that the other sensors still fit. layoutForPlacement
 * makes room for one card by moving the cards it covers, and passes its result through canApply.
 */
#include "ui/features/canvas/logic/placement_engine.h"

#include <algorithm>

namespace quorvel {
namespace {

// Rows of slack in which sensors without a placement must still find a cell.
constexpr std::int64_t slackRows = 4;
// How far below the grid a displaced card may be pushed.
constexpr std::int64_t relocationDepth = 12;

bool isCurrent(const std::vector<std::string>& sensors, const std::string& id) {
    return std::ranges::find(sensors, id) != sensors.end();
}

// The placement must lie inside the occupancy grid, as the indices are not checked here; callers
// use areaFree or firstFreeCell first.
void occupy(Occupancy& occupancy, const SensorPlacement& placement) {
    for (auto row = placement.row; row < placement.row + placement.rowSpan; ++row) {
        for (auto column = placement.column; column < placement.column + placement.columnSpan;
             ++column) {
            occupancy[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
        }
    }
}

// Searches row by row from the top left, so automatic cards fill the upper rows first.
std::optional<SensorPlacement> firstFreeCell(const Occupancy& occupancy) {
    for (std::size_t row = 0; row < occupancy.size(); ++row) {
        for (std::size_t column = 0; column < occupancy[row].size(); ++column) {
            if (!occupancy[row][column]) {
                return SensorPlacement{static_cast<std::int64_t>(column),
                                       static_cast<std::int64_t>(row), 1, 1};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

SensorPlacement clampPlacement(const SensorPlacement& placement, std::int64_t columns,
                               std::int64_t rows) {
    // Spans are limited before the position, because the last valid column depends on the span: a
    // card 3 wide at column 2 of a 4-column grid moves to column 1.
    const auto columnSpan =
        std::clamp<std::int64_t>(placement.columnSpan, 1, std::max<std::int64_t>(columns, 1));
    const auto rowSpan =
        std::clamp<std::int64_t>(placement.rowSpan, 1, std::max<std::int64_t>(rows, 1));
    return {std::clamp<std::int64_t>(placement.column, 0,
                                     std::max<std::int64_t>(columns - columnSpan, 0)),
            std::clamp<std::int64_t>(placement.row, 0, std::max<std::int64_t>(rows - rowSpan, 0)),
            columnSpan, rowSpan};
}

bool areaFree(const Occupancy& occupancy, const SensorPlacement& placement) {
    // Negative values must be turned away before the casts below, which would wrap them to huge
    // indices. Cells beyond the right or bottom edge count as not free.
    if (placement.column < 0 || placement.row < 0) {
        return false;
    }
    for (auto row = placement.row; row < placement.row + placement.rowSpan; ++row) {
        if (static_cast<std::size_t>(row) >= occupancy.size()) {
            return false;
        }
        const auto& cells = occupancy[static_cast<std::size_t>(row)];
        for (auto column = placement.column; column < placement.column + placement.columnSpan;
             ++column) {
            if (static_cast<std::size_t>(column) >= cells.size() ||
                cells[static_cast<std::size_t>(column)]) {
                return false;
            }
        }
    }
    return true;
}

std::optional<PlacementMap> tryLayout(const std::vector<std::string>& sensors, std::int64_t columns,
                                      std::int64_t rows, const PlacementMap& source) {
    Occupancy occupancy(
        static_cast<std::size_t>(std::max<std::int64_t>(rows, 0)),
        std::vector<bool>(static_cast<std::size_t>(std::max<std::int64_t>(columns, 0))));
    PlacementMap result;
    // Entries are handled in the map's order and the earlier one keeps contested cells. A later
    // card that overlaps it after clamping is left out here and gets a single cell in the next
    // loop, losing its position and spans for this layout.
    for (const auto& [id, stored] : source) {
        if (!isCurrent(sensors, id)) {
            continue;
        }
        const SensorPlacement placement = clampPlacement(stored, columns, rows);
        if (areaFree(occupancy, placement)) {
            occupy(occupancy, placement);
            result.set(id, placement);
        }
    }
    for (const auto& id : sensors) {
        if (result.contains(id)) {
            continue;
        }
        const auto cell = firstFreeCell(occupancy);
        // One sensor without a cell fails the whole layout, which lets the caller retry with more
        // rows.
        if (!cell) {
            return std::nullopt;
        }
        occupy(occupancy, *cell);
        result.set(id, *cell);
    }
    return result;
}

bool canApply(const PlacementMap& placements, std::int64_t columns, std::int64_t rows,
              const std::vector<std::string>& sensors) {
    // Placements may reach below the given rows, since the grid can grow downwards; the columns
    // are a hard limit.
    std::int64_t deepest = rows;
    for (auto it = placements.begin(); it != placements.end(); ++it) {
        const auto& placement = it->second;
        if (!isCurrent(sensors, it->first) || placement.column < 0 || placement.row < 0 ||
            placement.columnSpan < 1 || placement.rowSpan < 1 ||
            placement.column + placement.columnSpan > columns) {
            return false;
        }
        // Comparing with earlier entries only tests each pair once and never a card against
        // itself.
        if (std::any_of(placements.begin(), it, [&placement](const PlacementMap::Entry& earlier) {
                return earlier.second.overlaps(placement);
            })) {
            return false;
        }
        deepest = std::max(deepest, placement.row + placement.rowSpan);
    }
    // With 3 rows and a card that ends at row 5, the sensors without a placement are tried in 9
    // rows.
    return tryLayout(sensors, columns, deepest + slackRows, placements).has_value();
}

std::optional<SensorPlacement> findFreePlacement(const PlacementMap& placements,
                                                 std::int64_t columnSpan, std::int64_t rowSpan,
                                                 std::int64_t columns, std::int64_t rowLimit) {
    // A card wider than the grid can never fit, and spans below 1 would describe an empty area.
    if (columnSpan < 1 || rowSpan < 1 || columnSpan > columns) {
        return std::nullopt;
    }
    // Takes the topmost, then leftmost fit, not the one nearest to the card's old place. The row
    // limit is exclusive: with limit 15, a card 2 high can start no lower than row 13.
    for (std::int64_t row = 0; row + rowSpan <= rowLimit; ++row) {
        for (std::int64_t column = 0; column + columnSpan <= columns; ++column) {
            const SensorPlacement candidate{column, row, columnSpan, rowSpan};
            if (std::none_of(placements.begin(), placements.end(),
                             [&candidate](const PlacementMap::Entry& entry) {
                                 return entry.second.overlaps(candidate);
                             })) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<PlacementMap> layoutForPlacement(const std::string& id,
                                               const SensorPlacement& placement,
                                               const PlacementMap& stored, const Grid& grid,
                                               const std::vector<std::string>& sensors) {
    // The card's own old placement is removed first, so it neither counts as displaced nor blocks
    // the cells it is leaving.
    PlacementMap result = stored;
    result.erase(id);
    // Only stored placements are moved aside here. Cards placed automatically have no entry, and
    // the next tryLayout finds them another cell.
    std::vector<PlacementMap::Entry> displaced;
    for (const auto& entry : result) {
        if (entry.second.overlaps(placement)) {
            displaced.push_back(entry);
        }
    }
    for (const auto& entry : displaced) {
        result.erase(entry.first);
    }
    // The obstacles include the card at its new placement, so displaced cards cannot land on it.
    PlacementMap obstacles = result;
    obstacles.set(id, placement);

    // The limit follows whichever is lower, the grid or the card: with 3 rows and a card that ends
    // at row 4, the search covers 16 rows.
    const auto rowLimit =
        std::max(grid.rows + relocationDepth, placement.row + placement.rowSpan + relocationDepth);
    for (const auto& [displacedId, old] : displaced) {
        const auto found =
            findFreePlacement(obstacles, old.columnSpan, old.rowSpan, grid.columns, rowLimit);
        if (!found) {
            return std::nullopt;
        }
        result.set(displacedId, *found);
        // Each moved card becomes an obstacle at once, otherwise two displaced cards could be
        // given the same cells.
        obstacles.set(displacedId, *found);
    }
    result.set(id, placement);
    // The search above does not check the requested placement itself, so one that leaves the
    // columns is caught here.
    if (!canApply(result, grid.columns, std::max(grid.rows, placement.row + placement.rowSpan),
                  sensors)) {
        return std::nullopt;
    }
    return result;
}

}  // namespace quorvel
