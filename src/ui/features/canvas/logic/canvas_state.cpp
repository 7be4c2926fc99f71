/*
 * Keeps a gesture apart from the stored placements until it is finished. Drag movements only add
 * up a delta and pick a drop target, and the end of the drag hands that target to decideDrop.
 * Resize movements build a whole preview map, which the rebuild shows in place of the stored one
 * and endResize then stores. The start call has to come first, because the update calls return
 * early without the identifier, start placement and grid that it relies on.
 */
#include "ui/features/canvas/logic/canvas_state.h"

#include <algorithm>

#include "ui/features/canvas/logic/drop_decision.h"
#include "ui/features/canvas/logic/drop_target.h"
#include "ui/features/canvas/logic/placement_engine.h"
#include "ui/features/canvas/logic/resize_span.h"

namespace quorvel {

void CanvasState::setSensors(std::vector<std::string> sensors, int resetEpoch) {
    sensors_ = std::move(sensors);
    const auto isGone = [this](const std::string& id) {
        return std::ranges::find(sensors_, id) == sensors_.end();
    };
    // The first call has no earlier epoch to compare with, so it only records the one given.
    if (resetEpoch_ && *resetEpoch_ != resetEpoch) {
        placements_.clear();
        resizePreview_.reset();
    }
    resetEpoch_ = resetEpoch;

    PlacementMap kept;
    for (const auto& [id, placement] : placements_) {
        if (!isGone(id)) {
            kept.set(id, placement);
        }
    }
    placements_ = std::move(kept);
    if (draggingId_ && isGone(*draggingId_)) {
        draggingId_.reset();
    }
    if (resizingId_ && isGone(*resizingId_)) {
        resizingId_.reset();
        resizePreview_.reset();
    }
    rebuild();
}

void CanvasState::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    rebuild();
}

void CanvasState::startDrag(const std::string& id, GridPoint origin,
                            const SensorPlacement& placement) {
    draggingId_ = id;
    dragStartPlacement_ = placement;
    dragOrigin_ = origin;
    dragDelta_ = {};
    dropTarget_ = placement;
    rebuild();
}

void CanvasState::updateDrag(GridPoint movement) {
    if (!draggingId_ || !dragStartPlacement_ || !grid_) {
        return;
    }
    // The delta is summed without limits and only the target is clamped, so the card can follow
    // the pointer outside the grid. From origin x 20 with delta 100, a movement of 50 gives corner
    // x 170.
    const GridPoint corner{dragOrigin_.x + dragDelta_.x + movement.x,
                           dragOrigin_.y + dragDelta_.y + movement.y};
    dropTarget_ = targetAt(*grid_, corner, *dragStartPlacement_);
    dragDelta_ = {dragDelta_.x + movement.x, dragDelta_.y + movement.y};
    rebuild();
}

void CanvasState::endDrag() {
    if (draggingId_ && dropTarget_ && grid_) {
        // When the drop cannot be satisfied, the stored placements stay as they were and the card
        // returns to its old cell.
        if (auto result = decideDrop(*grid_, placements_, sensors_, *draggingId_, *dropTarget_)) {
            placements_ = std::move(*result);
        }
    }
    clearDrag();
    rebuild();
}

void CanvasState::cancelDrag() {
    if (!draggingId_) {
        return;
    }
    clearDrag();
    rebuild();
}

void CanvasState::startResize(const std::string& id) {
    // Read from the grid, not the stored placements, so a card that was placed automatically can
    // be resized too. The pointer leads into grid_, so it must not be used after the rebuild
    // below.
    const SensorPlacement* current = grid_ ? grid_->placements.find(id) : nullptr;
    if (!current) {
        return;
    }
    resizingId_ = id;
    resizeStartPlacement_ = *current;
    resizeDelta_ = {};
    resizePreview_ = placements_;
    resizePreview_->set(id, *current);
    rebuild();
}

void CanvasState::updateResize(GridPoint movement) {
    if (!resizingId_ || !resizeStartPlacement_ || !grid_) {
        return;
    }
    const GridPoint total{resizeDelta_.x + movement.x, resizeDelta_.y + movement.y};
    // Both the span and the layout start from the state before the resize, not from the last
    // preview, so cards pushed away by a larger step come back when the card shrinks again.
    const SensorPlacement candidate = resizeSpan(*grid_, *resizeStartPlacement_, total);
    // A step that cannot be laid out is dropped; later movement adds to the last accepted one.
    if (auto map = layoutForPlacement(*resizingId_, candidate, placements_, *grid_, sensors_)) {
        resizeDelta_ = total;
        resizePreview_ = std::move(map);
        rebuild();
    }
}

void CanvasState::endResize() {
    if (resizePreview_) {
        placements_ = std::move(*resizePreview_);
    }
    clearResize();
    rebuild();
}

void CanvasState::rebuild() {
    if (sensors_.empty()) {
        grid_.reset();
        return;
    }
    grid_ =
        Grid::compute(width_, height_, sensors_, resizePreview_ ? *resizePreview_ : placements_);
}

void CanvasState::clearDrag() {
    draggingId_.reset();
    dragStartPlacement_.reset();
    dragDelta_ = {};
    dropTarget_.reset();
}

void CanvasState::clearResize() {
    resizingId_.reset();
    resizeStartPlacement_.reset();
    resizeDelta_ = {};
    resizePreview_.reset();
}

}  // namespace quorvel
