#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/features/canvas/logic/placement_map.h"
#include "ui/features/canvas/logic/sensor_placement.h"

namespace quorvel {

struct GridPoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

struct GridRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const GridRect&, const GridRect&) = default;
};

// The geometry of one layout pass of the sensor canvas: equal cells separated by fixed gaps,
// and where every current sensor sits. Recomputed from scratch on every rebuild.
struct Grid {
    static constexpr double outerMargin = 20;
    static constexpr double cellGap = 14;
    static constexpr double minimumCellWidth = 270;
    static constexpr double maximumCellWidth = 720;
    static constexpr double maximumCellHeight = 480;
    static constexpr double minimumCellHeight = 196;
    static constexpr double heightToWidth = 0.84;
    static constexpr std::int64_t maximumColumns = 6;
    // Rows added one at a time before the layout gives up on honouring stored placements.
    static constexpr std::int64_t extraRowsTried = 40;

    std::int64_t columns = 1;
    std::int64_t rows = 1;
    double originX = 0;
    double originY = 0;
    double cellWidth = 1;
    double cellHeight = minimumCellHeight;
    double height = 0;
    double gap = cellGap;
    PlacementMap placements;

    // Lays out `sensors` (list order) in a canvas area of width × height, honouring the
    // placements of `source` where they fit. `source` is only read.
    [[nodiscard]] static Grid compute(double width, double height,
                                      const std::vector<std::string>& sensors,
                                      const PlacementMap& source);

    [[nodiscard]] GridRect rectOf(const SensorPlacement& placement) const;
};

}  // namespace quorvel
