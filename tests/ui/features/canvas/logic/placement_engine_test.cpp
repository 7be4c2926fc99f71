/*
 * Checks the rules that decide where cards may lie, in whole cells, and the smallest canvas for a
 * number of sensors. Placements are written as column, row, column span and row span. The tests
 * climb from overlap, clamping and free-cell checks to the layouts that build on them, ending with
 * a placement that pushes another card aside. A layout that cannot be made yields no map at all
 * instead of a partly filled one.
 */
#include "ui/features/canvas/logic/placement_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/features/canvas/logic/minimum_canvas_size.h"

namespace quorvel {
namespace {

const std::vector<std::string> abcd{"A", "B", "C", "D"};

TEST(SensorPlacement, PrintsAndOverlapsByHalfOpenIntervals) {
    EXPECT_EQ((SensorPlacement{0, 1, 2, 1}.toString()), "(0,1,2x1)");
    EXPECT_EQ((SensorPlacement{3, 4, 1, 2}.copyWith(0, 0)), (SensorPlacement{0, 0, 1, 2}));

    // Covers columns 0 and 1 and rows 0 and 1. A card at column 2 merely touches it, while one
    // starting at (-1,-1) with spans of 2 reaches into cell (0,0).
    const SensorPlacement wide{0, 0, 2, 2};
    struct Case {
        SensorPlacement other;
        bool overlaps;
    };
    const std::vector<Case> cases{
        {{1, 1, 1, 1}, true}, {{2, 0, 1, 1}, false},  {{0, 2, 1, 1}, false},
        {{1, 1, 3, 3}, true}, {{-1, -1, 2, 2}, true}, {{-1, -1, 1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other.toString());
        EXPECT_EQ(wide.overlaps(c.other), c.overlaps);
        EXPECT_EQ(c.other.overlaps(wide), c.overlaps);
    }
}

TEST(PlacementMap, KeepsFirstInsertionOrderWhenAssigning) {
    PlacementMap map{{"B", {0, 0, 1, 1}}, {"A", {1, 0, 1, 1}}};
    // Assigning to a known id keeps its position; erasing and setting it again moves it to the
    // end. The order counts because the earlier of two stored placements wins a shared cell.
    map.set("B", {2, 2, 1, 1});
    map.set("C", {0, 1, 1, 1});
    map.erase("A");
    map.set("A", {1, 1, 1, 1});
    std::vector<std::string> order;
    for (const auto& [id, placement] : map) {
        order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(*map.find("B"), (SensorPlacement{2, 2, 1, 1}));
    EXPECT_EQ(map.find("Z"), nullptr);
}

TEST(ClampPlacement, ClampsSpansFirstThenTheCorner) {
    struct Case {
        SensorPlacement in;
        std::int64_t columns;
        std::int64_t rows;
        SensorPlacement out;
    };
    // The span decides how far the corner may go: {1, 1, 3, 3} in a 2 × 2 grid first shrinks to 2
    // × 2, which leaves only (0,0) as its corner. Spans of zero or less become 1.
    const std::vector<Case> cases{
        {{0, 0, 1, 1}, 3, 2, {0, 0, 1, 1}}, {{0, 1, 3, 1}, 2, 3, {0, 1, 2, 1}},
        {{2, 0, 2, 1}, 3, 2, {1, 0, 2, 1}}, {{5, 7, 1, 1}, 3, 4, {2, 3, 1, 1}},
        {{1, 1, 3, 3}, 2, 2, {0, 0, 2, 2}}, {{-2, -1, 0, -4}, 3, 3, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toString());
        EXPECT_EQ(clampPlacement(c.in, c.columns, c.rows), c.out);
    }
}

TEST(AreaFree, NeedsEveryCellInsideAndUntaken) {
    // Two rows of three columns with (1,0) taken.
    const Occupancy occupancy{{false, true, false}, {false, false, false}};
    struct Case {
        SensorPlacement placement;
        bool free;
    };
    // Cells outside the table count as taken: a span of 2 from column 2 needs a column 3 that does
    // not exist.
    const std::vector<Case> cases{
        {{0, 0, 1, 2}, true},   {{2, 0, 1, 2}, true},   {{0, 0, 2, 1}, false},
        {{1, 1, 2, 1}, true},   {{2, 1, 2, 1}, false},  {{0, 1, 1, 2}, false},
        {{-1, 0, 1, 1}, false}, {{0, -1, 1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement.toString());
        EXPECT_EQ(areaFree(occupancy, c.placement), c.free);
    }
}

TEST(TryLayout, FailsWhenAnUnplacedSensorFindsNoCell) {
    const PlacementMap source{{"A", {0, 0, 2, 2}}};
    EXPECT_FALSE(tryLayout({"A", "B"}, 2, 2, source));
    EXPECT_EQ(tryLayout({"A", "B"}, 2, 3, source),
              (PlacementMap{{"A", {0, 0, 2, 2}}, {"B", {0, 2, 1, 1}}}));
}

TEST(CanApply, AcceptsOnlyValidMapsThatLeaveRoomForTheRest) {
    struct Case {
        const char* name;
        PlacementMap map;
        bool accepted;
    };
    // Columns are a hard limit but rows are not: row 9 is accepted in a grid of two rows.
    const std::vector<Case> cases{
        {"empty", {}, true},
        {"spread", {{"A", {2, 0, 1, 1}}, {"B", {0, 0, 2, 2}}}, true},
        {"below the grid", {{"A", {0, 9, 3, 3}}}, true},
        {"sensor no longer shown", {{"Z", {0, 0, 1, 1}}}, false},
        {"past the last column", {{"A", {2, 0, 2, 1}}}, false},
        {"negative column", {{"A", {-1, 0, 1, 1}}}, false},
        {"empty span", {{"A", {0, 0, 0, 1}}}, false},
        {"overlapping", {{"A", {0, 0, 2, 1}}, {"B", {1, 0, 1, 2}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(canApply(c.map, 3, 2, {"A", "B", "C", "D", "E"}), c.accepted);
    }
    // One column: A takes both rows, and the five others must fit in the four rows of slack.
    const std::vector<std::string> six{"A", "B", "C", "D", "E", "F"};
    // A's two rows and one for each of the five others make seven, but two rows plus the slack of
    // four are six. With A one row high, six are enough.
    EXPECT_FALSE(canApply({{"A", {0, 0, 1, 2}}}, 1, 2, six));
    EXPECT_TRUE(canApply({{"A", {0, 0, 1, 1}}}, 1, 2, six));
}

TEST(FindFreePlacement, ScansRowsThenColumnsWithinTheLimits) {
    const PlacementMap taken{{"A", {0, 0, 2, 1}}, {"B", {1, 1, 1, 1}}};
    struct Case {
        std::int64_t columnSpan;
        std::int64_t rowSpan;
        std::int64_t columns;
        std::int64_t rowLimit;
        std::optional<SensorPlacement> found;
    };
    // Cells (0,0), (1,0) and (1,1) are taken. A span of two columns fits neither in row 0 nor in
    // row 1, so it lands on (0,2); a row limit of 2 would rule that row out.
    const std::vector<Case> cases{
        {1, 1, 3, 5, SensorPlacement{2, 0, 1, 1}},
        {2, 1, 3, 5, SensorPlacement{0, 2, 2, 1}},
        {1, 2, 3, 5, SensorPlacement{2, 0, 1, 2}},
        {3, 1, 3, 5, SensorPlacement{0, 2, 3, 1}},
        {3, 1, 3, 2, std::nullopt},
        {4, 1, 3, 9, std::nullopt},
        {0, 1, 3, 9, std::nullopt},
        {1, 0, 3, 9, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.columnSpan) + "x" + std::to_string(c.rowSpan));
        EXPECT_EQ(findFreePlacement(taken, c.columnSpan, c.rowSpan, c.columns, c.rowLimit),
                  c.found);
    }
}

TEST(LayoutForPlacement, MovesCardsInTheWayToTheFirstFreePositionOfTheirSize) {
    // Three columns; B stored 2 × 1 at (0,1), A stored at (2,0). C grows over B's cells.
    const Grid grid = Grid::compute(1000, 700, abcd, {{"B", {0, 1, 2, 1}}, {"A", {2, 0, 1, 1}}});
    ASSERT_EQ(grid.columns, 3);
    const PlacementMap stored{{"B", {0, 1, 2, 1}}, {"A", {2, 0, 1, 1}}};
    // C's new cells include (0,1), which B holds. B needs two cells side by side: (1,0) fails
    // because A has (2,0), so B gets (1,1). D has no stored placement and stays out of the result.
    const auto result = layoutForPlacement("C", {0, 0, 1, 2}, stored, grid, abcd);
    ASSERT_TRUE(result);
    // B moves to the first place two cells wide, A stays, C comes last.
    EXPECT_EQ(*result,
              (PlacementMap{{"A", {2, 0, 1, 1}}, {"B", {1, 1, 2, 1}}, {"C", {0, 0, 1, 2}}}));
}

TEST(LayoutForPlacement, RefusesWhatCanApplyRejects) {
    // A placement stored while the window was wider reaches past today's last column.
    const PlacementMap stored{{"B", {2, 0, 1, 1}}};
    const Grid grid = Grid::compute(700, 700, abcd, stored);
    ASSERT_EQ(grid.columns, 2);
    // B is not in A's way, so it would keep its stored column 2, which two columns do not have.
    // Without B's entry the same move goes through.
    EXPECT_FALSE(layoutForPlacement("A", {0, 1, 1, 2}, stored, grid, abcd));
    EXPECT_TRUE(layoutForPlacement("A", {0, 1, 1, 2}, {}, grid, abcd));
}

TEST(MinimumCanvasSize, PicksTheColumnsThatSuitA1280By720Screen) {
    // Sizes come from cells of 270 × 196 plus the grid's margins and gaps. Five sensors take three
    // columns and two rows: 3 * 270 + 2 * 14 + 40 = 878 by 2 * 196 + 14 + 40 = 446.
    const std::vector<std::pair<std::int64_t, CanvasSize>> cases{
        {-1, {0, 0}},    {0, {0, 0}},     {1, {310, 236}}, {2, {594, 236}},  {3, {594, 446}},
        {4, {594, 446}}, {5, {878, 446}}, {6, {878, 446}}, {7, {1162, 446}}, {8, {1162, 446}},
    };
    for (const auto& [count, size] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(minimumCanvasSize(count), size);
    }
}

}  // namespace
}  // namespace quorvel
