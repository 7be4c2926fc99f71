/*
 * Checks how an area in pixels and a list of sensors become a grid of cells, and where the cards
 * land in it. The tests build a grid from a size, ids and stored placements, then compare it with
 * values worked out by hand. The figures rest on a margin of 20 at the edges and a gap of 14
 * between cells. Stored placements are settled first, in stored order, and the remaining sensors
 * fill the free cells row by row.
 */
#include "ui/features/canvas/logic/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

std::vector<std::string> sensorIds(std::size_t count) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < count; ++i) {
        ids.push_back(std::string(1, static_cast<char>('A' + i)));
    }
    return ids;
}

TEST(Grid, ComputesColumnsCellsAndOriginFromTheArea) {
    struct Case {
        double width;
        double height;
        std::size_t sensors;
        std::int64_t columns;
        std::int64_t rows;
        double cellWidth;
        double cellHeight;
        double originX;
        double originY;
    };
    // Worked through for 1216 × 648 and eight sensors: four columns share 1216 - 40 - 3 * 14 =
    // 1134, which gives 283.5 each, and the height is 0.84 of that, 238.14. Two rows and a gap
    // take 490.28, so the grid starts at (648 - 490.28) / 2 = 78.86.
    const std::vector<Case> cases{
        // One sensor in a wide area: capped at 720 × 480 and centred both ways.
        {1216, 648, 1, 1, 1, 720, 480, 248, 84},
        {1216, 648, 3, 3, 1, 382.6667, 321.44, 20, 163.28},
        {1216, 648, 8, 4, 2, 283.5, 238.14, 20, 78.8600},
        {594, 446, 4, 2, 2, 270, 196, 20, 20},
        // Never more columns than sensors, never more than six.
        {4000, 1000, 2, 2, 1, 720, 480, 1273, 260},
        {4000, 2000, 8, 6, 2, 648.3333, 480, 20, 513},
        // Narrower than one minimum cell: one column as wide as the area allows, 196 high.
        {200, 600, 2, 1, 2, 160, 196, 20, 97},
        {10, 10, 1, 1, 1, 1, 196, 20, 20},
        // Content taller than the area starts below the top margin.
        {400, 300, 3, 1, 3, 360, 196, 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " +
                     std::to_string(c.sensors) + " sensors");
        const Grid grid = Grid::compute(c.width, c.height, sensorIds(c.sensors), {});
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(grid.rows, c.rows);
        EXPECT_NEAR(grid.cellWidth, c.cellWidth, 0.005);
        EXPECT_NEAR(grid.cellHeight, c.cellHeight, 0.005);
        EXPECT_NEAR(grid.originX, c.originX, 0.005);
        EXPECT_NEAR(grid.originY, c.originY, 0.005);
        EXPECT_EQ(grid.height, c.height);
        EXPECT_EQ(grid.gap, 14);
    }
}

TEST(Grid, LaysSensorsOutRowByRowInListOrder) {
    const Grid grid = Grid::compute(1216, 648, sensorIds(8), {});
    const PlacementMap expected{{"A", {0, 0, 1, 1}}, {"B", {1, 0, 1, 1}}, {"C", {2, 0, 1, 1}},
                                {"D", {3, 0, 1, 1}}, {"E", {0, 1, 1, 1}}, {"F", {1, 1, 1, 1}},
                                {"G", {2, 1, 1, 1}}, {"H", {3, 1, 1, 1}}};
    EXPECT_EQ(grid.placements, expected);
}

TEST(Grid, RectOfSpansCellsAndTheGapsBetweenThem) {
    const Grid grid = Grid::compute(1216, 648, sensorIds(8), {});
    const GridRect rect = grid.rectOf({1, 1, 2, 1});
    // One column to the right is a cell and a gap, 283.5 + 14 = 297.5. A span of two includes the
    // gap it crosses, so the width is 567 + 14 = 581.
    EXPECT_NEAR(rect.left, 20 + 297.5, 1e-9);
    EXPECT_NEAR(rect.top, 78.86 + 252.14, 0.005);
    EXPECT_NEAR(rect.width, 2 * 283.5 + 14, 1e-9);
    EXPECT_NEAR(rect.height, 238.14, 0.005);
}

TEST(Grid, HonoursStoredPlacementsAndGrowsRowsForThem) {
    const PlacementMap stored{{"C", {1, 2, 2, 1}}};
    const Grid grid = Grid::compute(1216, 1000, sensorIds(3), stored);
    // Row 2 is needed, so three rows; the cell height is computed for those three rows.
    EXPECT_EQ(grid.columns, 3);
    EXPECT_EQ(grid.rows, 3);
    // The rows limit the height here: 932 / 3 = 310.67 is less than the 321.44 that a cell 382.67
    // wide would otherwise get.
    EXPECT_NEAR(grid.cellHeight, (960.0 - 28) / 3, 1e-9);
    const PlacementMap expected{{"C", {1, 2, 2, 1}}, {"A", {0, 0, 1, 1}}, {"B", {1, 0, 1, 1}}};
    EXPECT_EQ(grid.placements, expected);
}

TEST(Grid, ClampsAWidePlacementWhenNarrowerAndRestoresItWhenWideAgain) {
    const PlacementMap stored{{"C", {0, 1, 3, 1}}};
    const auto sensors = sensorIds(3);

    const Grid narrow = Grid::compute(700, 700, sensors, stored);
    ASSERT_EQ(narrow.columns, 2);
    EXPECT_EQ(*narrow.placements.find("C"), (SensorPlacement{0, 1, 2, 1}));

    const Grid wide = Grid::compute(1000, 700, sensors, stored);
    ASSERT_EQ(wide.columns, 3);
    EXPECT_EQ(*wide.placements.find("C"), (SensorPlacement{0, 1, 3, 1}));
    // The clamped span goes only into the grid's own placements. Written back to the stored map,
    // it would lose the width of three after one narrow window.
    EXPECT_EQ(stored, (PlacementMap{{"C", {0, 1, 3, 1}}}));
}

TEST(Grid, EarlierStoredPlacementWinsACellBothClaim) {
    // Both land on (1,0) once two columns are all there is; B was stored first.
    const PlacementMap stored{{"B", {2, 0, 1, 1}}, {"A", {1, 0, 1, 1}}};
    // B's column 2 is clamped to 1, which takes (1,0) before A's turn. A is then treated like an
    // unplaced sensor and gets the first free cell, (0,0); C follows at (0,1).
    const Grid grid = Grid::compute(700, 700, sensorIds(3), stored);
    ASSERT_EQ(grid.columns, 2);
    EXPECT_EQ(*grid.placements.find("B"), (SensorPlacement{1, 0, 1, 1}));
    EXPECT_EQ(*grid.placements.find("A"), (SensorPlacement{0, 0, 1, 1}));
    EXPECT_EQ(*grid.placements.find("C"), (SensorPlacement{0, 1, 1, 1}));
}

TEST(Grid, IgnoresStoredPlacementsOfSensorsNoLongerShown) {
    // Z sits on (0,0), the cell A should get, so a stale entry that still held its place would
    // show up in the result.
    const PlacementMap stored{{"Z", {0, 0, 1, 1}}};
    const Grid grid = Grid::compute(1216, 648, sensorIds(2), stored);
    EXPECT_EQ(grid.placements, (PlacementMap{{"A", {0, 0, 1, 1}}, {"B", {1, 0, 1, 1}}}));
}

}  // namespace
}  // namespace quorvel
