#include "ui/features/canvas/logic/canvas_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

const std::vector<std::string> fourSensors{"A", "B", "C", "D"};

// A canvas of 1000 × 700, exactly three columns wide for four sensors.
class CanvasStateTest : public ::testing::Test {
protected:
    CanvasStateTest() {
        state.setSize(1000, 700);
        state.setSensors(fourSensors, 0);
    }

    const Grid& grid() const { return *state.grid(); }
    SensorPlacement placementOf(const std::string& id) const { return *grid().placements.find(id); }
    GridPoint cornerOf(const SensorPlacement& placement) const {
        const GridRect rect = grid().rectOf(placement);
        return {rect.left, rect.top};
    }

    void drag(const std::string& id, const SensorPlacement& to) {
        const SensorPlacement from = placementOf(id);
        const GridPoint start = cornerOf(from);
        const GridPoint end = cornerOf(to);
        state.startDrag(id, start, from);
        // In two movements, as pointer events arrive.
        state.updateDrag({(end.x - start.x) / 2, (end.y - start.y) / 2});
        state.updateDrag({(end.x - start.x) / 2, (end.y - start.y) / 2});
        state.endDrag();
    }

    GridPoint cells(double columns, double rows) const {
        return {columns * (grid().cellWidth + grid().gap), rows * (grid().cellHeight + grid().gap)};
    }

    CanvasState state;
};

TEST_F(CanvasStateTest, DragFollowsThePointerAndDropsOnTheNearestCell) {
    const SensorPlacement start = placementOf("A");
    state.startDrag("A", cornerOf(start), start);
    EXPECT_EQ(state.draggingId(), "A");
    EXPECT_EQ(state.dropTarget(), start);

    state.updateDrag({10, 5});
    state.updateDrag(cells(2, 1));
    EXPECT_EQ(state.dropTarget(), (SensorPlacement{2, 1, 1, 1}));
    const GridPoint corner = cornerOf(start);
    EXPECT_EQ(state.dragPosition(),
              (GridPoint{corner.x + 10 + cells(2, 1).x, corner.y + 5 + cells(2, 1).y}));
    // Nothing moves until the drop.
    EXPECT_EQ(
        grid().placements,
        (PlacementMap{
            {"A", {0, 0, 1, 1}}, {"B", {1, 0, 1, 1}}, {"C", {2, 0, 1, 1}}, {"D", {0, 1, 1, 1}}}));

    state.endDrag();
    EXPECT_FALSE(state.draggingId());
    EXPECT_FALSE(state.dropTarget());
    EXPECT_EQ(state.placements(), (PlacementMap{{"A", {2, 1, 1, 1}}}));
    EXPECT_EQ(
        grid().placements,
        (PlacementMap{
            {"A", {2, 1, 1, 1}}, {"B", {0, 0, 1, 1}}, {"C", {1, 0, 1, 1}}, {"D", {2, 0, 1, 1}}}));
}

TEST_F(CanvasStateTest, CancelledDragStoresNothingAndStrayMovementsAreIgnored) {
    state.updateDrag({300, 0});
    state.endDrag();
    EXPECT_TRUE(state.placements().empty());

    state.startDrag("A", cornerOf(placementOf("A")), placementOf("A"));
    state.updateDrag(cells(1, 0));
    state.cancelDrag();
    EXPECT_FALSE(state.draggingId());
    EXPECT_TRUE(state.placements().empty());
    EXPECT_EQ(placementOf("A"), (SensorPlacement{0, 0, 1, 1}));
}

TEST_F(CanvasStateTest, ResizePreviewsLiveAndCommitsOnEnd) {
    state.startResize("B");
    EXPECT_EQ(state.resizingId(), "B");
    EXPECT_EQ(state.resizePreview(), (PlacementMap{{"B", {1, 0, 1, 1}}}));

    state.updateResize(cells(1, 1));
    EXPECT_EQ(placementOf("B"), (SensorPlacement{1, 0, 2, 2}));
    // The others make room while the pointer moves; nothing is stored yet.
    EXPECT_EQ(placementOf("C"), (SensorPlacement{0, 1, 1, 1}));
    EXPECT_TRUE(state.placements().empty());

    state.endResize();
    EXPECT_FALSE(state.resizingId());
    EXPECT_FALSE(state.resizePreview());
    EXPECT_EQ(state.placements(), (PlacementMap{{"B", {1, 0, 2, 2}}}));
    EXPECT_EQ(placementOf("B"), (SensorPlacement{1, 0, 2, 2}));
}

TEST_F(CanvasStateTest, ResizeWithoutAcceptedStepPinsTheCard) {
    state.startResize("D");
    state.endResize();
    EXPECT_EQ(state.placements(), (PlacementMap{{"D", {0, 1, 1, 1}}}));
}

TEST_F(CanvasStateTest, RefusedResizeStepIsDroppedAndLaterPullsAddToTheLastAcceptedOne) {
    // D is stored two wide at (1,1) while three columns fit.
    drag("D", {1, 1, 1, 1});
    state.startResize("D");
    state.updateResize(cells(1, 0));
    state.endResize();
    ASSERT_EQ(state.placements(), (PlacementMap{{"D", {1, 1, 2, 1}}}));

    // Two columns now: D shows at (0,1) but its stored placement reaches past the last column,
    // so every step that keeps it is refused; a step over its cells moves it and is accepted.
    // A refused step is dropped: later movements add to the last accepted one.
    state.setSize(700, 700);
    ASSERT_EQ(grid().columns, 2);
    state.startResize("A");
    state.updateResize(cells(1, 1));
    EXPECT_EQ(placementOf("A"), (SensorPlacement{0, 0, 2, 2}));
    EXPECT_EQ(placementOf("D"), (SensorPlacement{0, 2, 2, 1}));
    state.updateResize(cells(-1, 0));
    EXPECT_EQ(placementOf("A"), (SensorPlacement{0, 0, 2, 2}));
    // Had the refused step counted, this would ask for 1 × 3, which is refused too.
    state.updateResize(cells(0, 1));
    EXPECT_EQ(placementOf("A"), (SensorPlacement{0, 0, 2, 3}));
    EXPECT_EQ(placementOf("D"), (SensorPlacement{0, 3, 2, 1}));

    state.endResize();
    EXPECT_EQ(state.placements(), (PlacementMap{{"D", {0, 3, 2, 1}}, {"A", {0, 0, 2, 3}}}));
}

TEST_F(CanvasStateTest, NewEpochReturnsToAutomaticLayoutAndDropsThePreviewButNotADrag) {
    drag("A", {2, 1, 1, 1});
    state.startResize("B");
    state.updateResize(cells(1, 0));
    state.startDrag("C", cornerOf(placementOf("C")), placementOf("C"));

    state.setSensors(fourSensors, 1);
    EXPECT_TRUE(state.placements().empty());
    EXPECT_FALSE(state.resizePreview());
    EXPECT_EQ(state.draggingId(), "C");
    EXPECT_EQ(placementOf("A"), (SensorPlacement{0, 0, 1, 1}));
    EXPECT_EQ(placementOf("B"), (SensorPlacement{1, 0, 1, 1}));

    // The same epoch again changes nothing.
    drag("A", {2, 1, 1, 1});
    state.setSensors(fourSensors, 1);
    EXPECT_EQ(state.placements(), (PlacementMap{{"A", {2, 1, 1, 1}}}));
}

TEST_F(CanvasStateTest, RemovedSensorLosesItsPlacementAndItsGesture) {
    drag("B", {2, 1, 1, 1});
    state.startDrag("B", cornerOf(placementOf("B")), placementOf("B"));
    state.startResize("B");

    state.setSensors({"A", "C", "D"}, 0);
    EXPECT_TRUE(state.placements().empty());
    EXPECT_FALSE(state.draggingId());
    EXPECT_FALSE(state.resizingId());
    EXPECT_FALSE(state.resizePreview());
    state.updateDrag(cells(1, 0));
    state.updateResize(cells(1, 0));
    state.endDrag();
    EXPECT_TRUE(state.placements().empty());

    // Back again, B starts from the automatic layout: the first free cell after the others.
    state.setSensors({"A", "C", "D", "B"}, 0);
    EXPECT_EQ(placementOf("B"), (SensorPlacement{0, 1, 1, 1}));

    state.setSensors({}, 0);
    EXPECT_FALSE(state.grid());
}

}  // namespace
}  // namespace quorvel
