#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/features/canvas/logic/grid.h"
#include "ui/features/canvas/logic/placement_map.h"
#include "ui/features/canvas/logic/sensor_placement.h"

namespace quorvel {

// What the sensor canvas remembers while it lives: the manual placements, the grid of the last
// rebuild and the state of a drag and of a resize. Every operation ends with a rebuild, so
// `grid()` always describes what should be on screen.
class CanvasState {
public:
    // Takes the current sensors (list order) and the reset epoch. A changed epoch discards the
    // manual placements and the resize preview; placements and gestures of sensors that are
    // gone are dropped.
    void setSensors(std::vector<std::string> sensors, int resetEpoch);
    void setSize(double width, double height);

    // Drag of a card to another cell.
    void startDrag(const std::string& id, GridPoint origin, const SensorPlacement& placement);
    void updateDrag(GridPoint movement);
    void endDrag();
    void cancelDrag();

    // Resize of a card by its grip; a cancelled resize ends like a finished one.
    void startResize(const std::string& id);
    void updateResize(GridPoint movement);
    void endResize();

    [[nodiscard]] const std::vector<std::string>& sensors() const { return sensors_; }
    [[nodiscard]] const PlacementMap& placements() const { return placements_; }
    [[nodiscard]] const std::optional<Grid>& grid() const { return grid_; }

    [[nodiscard]] const std::optional<std::string>& draggingId() const { return draggingId_; }
    // Where the dragged card's top-left corner is now.
    [[nodiscard]] GridPoint dragPosition() const {
        return {dragOrigin_.x + dragDelta_.x, dragOrigin_.y + dragDelta_.y};
    }
    [[nodiscard]] const std::optional<SensorPlacement>& dropTarget() const { return dropTarget_; }

    [[nodiscard]] const std::optional<std::string>& resizingId() const { return resizingId_; }
    [[nodiscard]] const std::optional<PlacementMap>& resizePreview() const {
        return resizePreview_;
    }

private:
    void rebuild();
    void clearDrag();
    void clearResize();

    std::vector<std::string> sensors_;
    std::optional<int> resetEpoch_;
    double width_ = 0;
    double height_ = 0;
    PlacementMap placements_;
    std::optional<Grid> grid_;

    std::optional<std::string> draggingId_;
    std::optional<SensorPlacement> dragStartPlacement_;
    GridPoint dragOrigin_;
    GridPoint dragDelta_;
    std::optional<SensorPlacement> dropTarget_;

    std::optional<std::string> resizingId_;
    std::optional<SensorPlacement> resizeStartPlacement_;
    GridPoint resizeDelta_;
    std::optional<PlacementMap> resizePreview_;
};

}  // namespace quorvel
