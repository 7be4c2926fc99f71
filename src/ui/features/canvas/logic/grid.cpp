/*
 * Computes a layout in a fixed order: the width gives the columns and cell width, the sensors and
 * stored placements give the base rows, and these give the cell height. Only then does tryLayout
 * place the cards, adding rows until they fit. The origin comes last because it depends on the
 * final row count. rectOf later turns cells into pixels with the same numbers.
 */
#include "ui/features/canvas/logic/grid.h"

#include <algorithm>
#include <cmath>

#include "ui/features/canvas/logic/placement_engine.h"

namespace quorvel {
namespace {

// A dimension of the canvas less both outer margins, never below one pixel.
double innerLength(double length) {
    // A NaN or infinite length becomes 1, so the casts and divisions that follow work with finite
    // numbers.
    return std::isfinite(length) ? std::max(length - 2 * Grid::outerMargin, 1.0) : 1.0;
}

}  // namespace

Grid Grid::compute(double width, double height, const std::vector<std::string>& sensors,
                   const PlacementMap& source) {
    const auto sensorCount = std::max<std::int64_t>(static_cast<std::int64_t>(sensors.size()), 1);
    const double a = innerLength(width);
    const double b = innerLength(height);

    Grid grid;
    grid.height = height;
    // One gap is added to the width because n columns have only n - 1 gaps. A width of 1280 leaves
    // 1240, and 1254 / 284 = 4.41 gives four columns.
    const double fitting = std::clamp(std::floor((a + cellGap) / (minimumCellWidth + cellGap)), 1.0,
                                      static_cast<double>(maximumColumns));
    grid.columns = std::clamp<std::int64_t>(
        std::min(sensorCount, static_cast<std::int64_t>(fitting)), 1, maximumColumns);
    const auto columns = static_cast<double>(grid.columns);
    // Cells stop growing at the maximum width: two columns use at most 1454, and originX splits
    // what is left over between both sides.
    const double usedWidth = std::min(a, maximumCellWidth * columns + cellGap * (columns - 1));
    grid.cellWidth = std::max((usedWidth - cellGap * (columns - 1)) / columns, 1.0);

    // Rounds up, so 7 sensors in 4 columns need 2 rows. Stored placements that reach lower raise
    // the number.
    std::int64_t baseRows =
        std::max<std::int64_t>((sensorCount + grid.columns - 1) / grid.columns, 1);
    for (const auto& [id, placement] : source) {
        baseRows = std::max(baseRows, placement.row + placement.rowSpan);
    }
    // The cell height is fixed for the base rows even when the layout needs more of them.
    const auto baseRowCount = static_cast<double>(baseRows);
    // The minimum is applied last and wins even when the rows then exceed the canvas height.
    grid.cellHeight = std::max(
        minimumCellHeight,
        std::min(heightToWidth * grid.cellWidth,
                 std::min(maximumCellHeight, (b - cellGap * (baseRowCount - 1)) / baseRowCount)));

    std::optional<PlacementMap> layout;
    // This value stays only if no attempt succeeds; otherwise the first row count that works
    // replaces it.
    grid.rows = baseRows + extraRowsTried;
    for (std::int64_t extra = 0; extra < extraRowsTried && !layout; ++extra) {
        layout = tryLayout(sensors, grid.columns, baseRows + extra, source);
        if (layout) {
            grid.rows = baseRows + extra;
        }
    }
    // Fallback cell by list index, ignoring stored placements: index 5 in 4 columns is column 1,
    // row 1.
    const auto rowMajorCell = [&grid](std::size_t index) {
        const auto j = static_cast<std::int64_t>(index);
        return SensorPlacement{j % grid.columns, j / grid.columns, 1, 1};
    };
    if (!layout || layout->size() < sensors.size()) {
        for (std::size_t index = 0; index < sensors.size(); ++index) {
            const SensorPlacement* kept = layout ? layout->find(sensors[index]) : nullptr;
            grid.placements.set(sensors[index], kept ? *kept : rowMajorCell(index));
        }
    } else {
        grid.placements = std::move(*layout);
    }

    const auto rows = static_cast<double>(grid.rows);
    const double contentHeight = rows * grid.cellHeight + (rows - 1) * cellGap;
    // Content that overflows by more than half a pixel starts at the top margin, so its first row
    // stays reachable; anything shorter is centred.
    grid.originY =
        2 * outerMargin + contentHeight > height + 0.5 ? outerMargin : (height - contentHeight) / 2;
    grid.originX = (a - usedWidth) / 2 + outerMargin;
    return grid;
}

GridRect Grid::rectOf(const SensorPlacement& placement) const {
    const auto column = static_cast<double>(placement.column);
    const auto row = static_cast<double>(placement.row);
    const auto columnSpan = static_cast<double>(placement.columnSpan);
    const auto rowSpan = static_cast<double>(placement.rowSpan);
    // A span also covers the gaps between its cells: two cells of 300 are 614 wide.
    return {originX + column * (cellWidth + gap), originY + row * (cellHeight + gap),
            columnSpan * cellWidth + (columnSpan - 1) * gap,
            rowSpan * cellHeight + (rowSpan - 1) * gap};
}

}  // namespace quorvel
