/*
 * Checks the three calculations behind moving and resizing cards on the canvas, each with a table
 * of cases. targetAt turns the corner of a dragged card into a cell, decideDrop turns that cell
 * into the placements to store, and resizeSpan turns pointer travel into a new size. They work on
 * a computed Grid and plain values, so no widget or event loop is involved.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/features/canvas/logic/drop_decision.h"
#include "ui/features/canvas/logic/drop_target.h"
#include "ui/features/canvas/logic/grid.h"
#include "ui/features/canvas/logic/resize_span.h"

namespace quorvel {
namespace {

// 1216 × 648 with eight sensors: four columns of 283.5 and two rows of 238.14, from (20, 78.86).
Grid eightSensorGrid() {
    return Grid::compute(1216, 648, {"A", "B", "C", "D", "E", "F", "G", "H"}, {});
}

TEST(TargetAt, TakesTheCellNearestTheCardsCornerInsideTheGrid) {
    const Grid grid = eightSensorGrid();
    // The pitch is one cell plus one gap, the distance between the left edges of neighbouring
    // columns; n pitches from the origin is exactly column n.
    const double pitchX = grid.cellWidth + grid.gap;
    const double pitchY = grid.cellHeight + grid.gap;
    struct Case {
        const char* name;
        GridPoint corner;
        SensorPlacement start;
        SensorPlacement target;
    };
    // The cell is the distance from the origin divided by the pitch, rounded and then kept inside
    // the grid: 0.49 gives column 0, 1.5 gives column 2. The span is taken over from the start, so
    // a card two wide stops at column 4 - 2 = 2. For a card three tall in two rows the last row
    // would be 2 - 3 = -1, which becomes 0.
    const std::vector<Case> cases{
        {"own cell", {grid.originX, grid.originY}, {0, 0, 1, 1}, {0, 0, 1, 1}},
        {"just short of half",
         {20 + 0.49 * pitchX, 78.86 + 1.2 * pitchY},
         {0, 0, 1, 1},
         {0, 1, 1, 1}},
        {"half way rounds away from zero", {20 + 1.5 * pitchX, 78.86}, {0, 0, 1, 1}, {2, 0, 1, 1}},
        {"far right keeps a wide card inside", {1e6, 78.86}, {0, 0, 2, 1}, {2, 0, 2, 1}},
        {"far below stops at the last row", {20, 1e6}, {0, 0, 1, 1}, {0, 1, 1, 1}},
        {"taller than the grid stays on row 0", {20, 1e6}, {0, 0, 1, 3}, {0, 0, 1, 3}},
        {"above and left", {-500, -500}, {1, 1, 1, 1}, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(targetAt(grid, c.corner, c.start), c.target);
    }
}

TEST(ResizeSpan, RoundsToWholeCellsWithinThreeByThreeAndTheLastColumn) {
    const Grid grid = eightSensorGrid();
    const double pitchX = grid.cellWidth + grid.gap;
    const double pitchY = grid.cellHeight + grid.gap;
    struct Case {
        const char* name;
        SensorPlacement start;
        GridPoint travel;
        SensorPlacement result;
    };
    // The corner stays put and the rounded travel is added to the span, held between 1 and 3:
    // three wide pulled back by one pitch gives 2. From column 2 of four, only 4 - 2 = 2 columns
    // remain, so a far pull stops at 2. Rows have no such edge: the card grows to three tall
    // although the grid has two rows.
    const std::vector<Case> cases{
        {"no travel", {1, 0, 1, 1}, {0, 0}, {1, 0, 1, 1}},
        {"one cell right and down", {1, 0, 1, 1}, {pitchX, pitchY}, {1, 0, 2, 2}},
        {"under half a cell", {1, 0, 1, 1}, {0.49 * pitchX, 0.49 * pitchY}, {1, 0, 1, 1}},
        {"half a cell", {1, 0, 1, 1}, {0.5 * pitchX, 0.5 * pitchY}, {1, 0, 2, 2}},
        {"far right and down", {0, 0, 1, 1}, {1e6, 1e6}, {0, 0, 3, 3}},
        {"far right near the edge", {2, 1, 1, 1}, {1e6, 0}, {2, 1, 2, 1}},
        {"pulled up and left", {1, 0, 2, 2}, {-1e6, -1e6}, {1, 0, 1, 1}},
        {"shrinks by one", {1, 0, 3, 2}, {-pitchX, 0}, {1, 0, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resizeSpan(grid, c.start, c.travel), c.result);
    }
}

// Dropping on a free cell stores the dragged card alone, and dropping on another card stores both,
// either swapped or with the other one moved elsewhere. Releasing a card where it started still
// stores it, which pins it there.
TEST(DecideDrop, StoresSwapsOrRelocates) {
    struct Case {
        const char* name;
        double width;
        std::vector<std::string> sensors;
        PlacementMap stored;
        std::string dragged;
        SensorPlacement target;
        // Holds the complete new map, including entries the drop did not touch; nullopt means the
        // drop is refused and the stored map stays in force.
        std::optional<PlacementMap> result;
        // Where everyone is laid out afterwards.
        PlacementMap layout;
    };
    // 1000 wide gives exactly three columns, 700 exactly two.
    const std::vector<Case> cases{
        {"empty cell",
         1000,
         {"A", "B", "C", "D"},
         {},
         "A",
         {2, 1, 1, 1},
         PlacementMap{{"A", {2, 1, 1, 1}}},
         {{"A", {2, 1, 1, 1}}, {"B", {0, 0, 1, 1}}, {"C", {1, 0, 1, 1}}, {"D", {2, 0, 1, 1}}}},
        {"swap",
         1000,
         {"A", "B", "C", "D"},
         {},
         "A",
         {1, 0, 1, 1},
         PlacementMap{{"A", {1, 0, 1, 1}}, {"B", {0, 0, 1, 1}}},
         {{"A", {1, 0, 1, 1}}, {"B", {0, 0, 1, 1}}, {"C", {2, 0, 1, 1}}, {"D", {0, 1, 1, 1}}}},
        {"swap past the last column relocates",
         700,
         {"A", "B", "C"},
         {{"B", {0, 1, 2, 1}}},
         "C",
         {0, 1, 1, 1},
         PlacementMap{{"B", {0, 0, 2, 1}}, {"C", {0, 1, 1, 1}}},
         {{"B", {0, 0, 2, 1}}, {"C", {0, 1, 1, 1}}, {"A", {1, 1, 1, 1}}}},
        {"released where it started",
         1000,
         {"A", "B", "C", "D"},
         {},
         "B",
         {1, 0, 1, 1},
         PlacementMap{{"B", {1, 0, 1, 1}}},
         {{"B", {1, 0, 1, 1}}, {"A", {0, 0, 1, 1}}, {"C", {2, 0, 1, 1}}, {"D", {0, 1, 1, 1}}}},
        // C was stored at (2,1) while the window was wider; it shows at (1,1) now.
        {"stale placement blocks a swap",
         700,
         {"A", "B", "C"},
         {{"C", {2, 1, 1, 1}}},
         "A",
         {1, 0, 1, 1},
         std::nullopt,
         {{"C", {1, 1, 1, 1}}, {"A", {0, 0, 1, 1}}, {"B", {1, 0, 1, 1}}}},
        {"stale placement allows an empty cell",
         700,
         {"A", "B", "C"},
         {{"C", {2, 1, 1, 1}}},
         "A",
         {0, 1, 1, 1},
         PlacementMap{{"C", {2, 1, 1, 1}}, {"A", {0, 1, 1, 1}}},
         {{"C", {1, 1, 1, 1}}, {"A", {0, 1, 1, 1}}, {"B", {0, 0, 1, 1}}}},
    };
    // In the relocating case the grid has two columns and C shows at (1,0). A swap would put the
    // two-wide B there, reaching to 1 + 2 = 3 columns, so B goes to (0,0) instead. A has no stored
    // place and flows into the cell left over, (1,1).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid before = Grid::compute(c.width, 700, c.sensors, c.stored);
        const auto result = decideDrop(before, c.stored, c.sensors, c.dragged, c.target);
        EXPECT_EQ(result, c.result);
        // The layout is computed again from the result, or from the old map after a refusal, to
        // show where cards without a stored place end up: they fill the free cells in sensor
        // order.
        const Grid after = Grid::compute(c.width, 700, c.sensors, result.value_or(c.stored));
        EXPECT_EQ(after.placements, c.layout);
    }
}

}  // namespace
}  // namespace quorvel
