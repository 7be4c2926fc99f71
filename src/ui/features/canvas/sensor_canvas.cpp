/*
 * Connects the sensors, one slot widget for each identifier, and a `CanvasState` that holds the
 * grid and the gesture in progress. `setSensors` and a changed reset epoch go through
 * `synchronize`, which matches `slots_` to the list before handing the identifiers to the state.
 * Slot callbacks pass drags and resizes to the state. Such changes end in `relayout`, which moves
 * the slots to where the state puts them and requests a paint; `paintEvent` adds what lies behind
 * and around the cards.
 */
#include "ui/features/canvas/sensor_canvas.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "data/sensor_controller.h"
#include "ui/features/canvas/canvas_slot.h"
#include "ui/features/canvas/dot_grid_painter.h"
#include "ui/shell/active_theme.h"
#include "ui/shell/focus_ring.h"
#include "ui/shell/painting.h"
#include "ui/shell/qt_string.h"
#include "ui/shell/watch.h"

namespace quorvel {
namespace {

constexpr double dropOutlineRadius = 26;
constexpr double dropFillOpacity = 0.06;
constexpr double dropOutlineWidth = 1.5;
constexpr double dropOutlineOpacity = 0.55;
// The keyboard focus ring lies in the gap around a card.
constexpr double focusRingOffset = 4;
constexpr double focusRingWidth = 2;

QRectF toQRectF(const GridRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

QRect toPixels(const QRectF& rect) {
    // Rounding both edges keeps the gaps between neighbouring cards equal.
    const int left = static_cast<int>(std::lround(rect.left()));
    const int top = static_cast<int>(std::lround(rect.top()));
    // With left 10.4 and width 100.3 the edges round to 10 and 111, so the width becomes 101,
    // although 100.3 alone would round to 100.
    const int right = static_cast<int>(std::lround(rect.left() + rect.width()));
    const int bottom = static_cast<int>(std::lround(rect.top() + rect.height()));
    return {left, top, right - left, bottom - top};
}

const std::string& idOf(const std::shared_ptr<SensorController>& sensor) {
    return sensor->sensor().id;
}

}  // namespace

SensorCanvas::SensorCanvas(CardFactory makeCard,
                           std::function<void(const std::string& sensorId)> onRemove,
                           QWidget* parent)
    : QWidget(parent), makeCard_(std::move(makeCard)), onRemove_(std::move(onRemove)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Gives the state a size before the first resize event arrives.
    state_.setSize(width(), height());
    watchAppearance(*this);
    // A pointer lost to another application ends what it was doing.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState applicationState) {
                if (applicationState != Qt::ApplicationActive) {
                    for (const auto& [id, slot] : slots_) {
                        slot->cancelGestures();
                    }
                }
            });
}

SensorCanvas::~SensorCanvas() {
    // Cards go while the state they report to still exists.
    for (const auto& [id, slot] : slots_) {
        // Cancelling may call back into `relayout`, which visits every slot, so this pass finishes
        // before the first slot is deleted.
        slot->cancelGestures();
    }
    // The map is emptied before the deletions, so a `relayout` set off by a dying card finds no
    // slots instead of deleted ones.
    for (const auto& [id, slot] : std::exchange(slots_, {})) {
        delete slot;
    }
}

void SensorCanvas::setSensors(std::vector<std::shared_ptr<SensorController>> sensors) {
    // `idOf` dereferences each controller, so null entries must go before `synchronize` runs.
    std::erase_if(sensors, [](const auto& sensor) { return sensor == nullptr; });
    sensors_ = std::move(sensors);
    synchronize();
}

// Only a change of value matters, not its direction; repeating the current epoch leaves the layout
// alone.
void SensorCanvas::setResetEpoch(int epoch) {
    if (epoch != resetEpoch_) {
        resetEpoch_ = epoch;
        synchronize();
    }
}

QWidget* SensorCanvas::cardOf(const std::string& sensorId) const {
    const auto it = slots_.find(sensorId);
    return it == slots_.end() ? nullptr : it->second->card();
}

CanvasSlot* SensorCanvas::makeSlot(const std::shared_ptr<SensorController>& sensor) {
    // A copy, because the lambdas below keep the identifier long after this call has returned.
    const std::string id = idOf(sensor);
    auto* slot = new CanvasSlot({.onDragStart =
                                     [this, id] {
                                         const auto& grid = state_.grid();
                                         const SensorPlacement* placement =
                                             grid ? grid->placements.find(id) : nullptr;
                                         if (placement == nullptr) {
                                             return;
                                         }
                                         // The drag begins at the card's own grid corner, so the
                                         // card does not jump when it is picked up. Without a grid
                                         // or a placement the callback has already returned, and
                                         // no drag starts.
                                         const GridRect rect = grid->rectOf(*placement);
                                         slots_.at(id)->raise();
                                         state_.startDrag(id, {rect.left, rect.top}, *placement);
                                         relayout();
                                     },
                                 .onDragUpdate =
                                     [this](QPointF movement) {
                                         // `movement` is the step since the last report, not the
                                         // distance from the press.
                                         state_.updateDrag({movement.x(), movement.y()});
                                         relayout();
                                     },
                                 .onDragEnd =
                                     [this] {
                                         state_.endDrag();
                                         relayout();
                                     },
                                 .onDragCancel =
                                     [this] {
                                         state_.cancelDrag();
                                         relayout();
                                     },
                                 .onResizeStart =
                                     [this, id] {
                                         state_.startResize(id);
                                         relayout();
                                     },
                                 .onResizeUpdate =
                                     [this](QPointF movement) {
                                         state_.updateResize({movement.x(), movement.y()});
                                         relayout();
                                     },
                                 .onResizeEnd =
                                     [this] {
                                         state_.endResize();
                                         relayout();
                                     }},
                                this);
    slot->setAccessibleName(qs(sensor->sensor().displayName()));
    // The slot is the card's parent, so the card is deleted along with it. The removal callback
    // already carries the identifier, and the card needs no argument to ask for its own removal.
    slot->setCard(makeCard_(
        sensor, [this, id] { onRemove_(id); }, slot));
    return slot;
}

// The order matters: old slots go, new ones are made, the stacking is restored, and only then does
// the state learn the new list, so that `relayout` finds a slot for each listed sensor.
void SensorCanvas::synchronize() {
    std::vector<std::string> ids;
    for (const auto& sensor : sensors_) {
        ids.push_back(idOf(sensor));
    }
    const std::set<std::string> current(ids.begin(), ids.end());
    for (auto it = slots_.begin(); it != slots_.end();) {
        if (current.contains(it->first)) {
            ++it;
            continue;
        }
        // The card may be the one asking for its own removal, from inside its menu.
        CanvasSlot* slot = it->second;
        // The entry leaves the map before the slot is hidden, so a `relayout` caused by the hiding
        // cannot show it again. `erase` supplies the next iterator, which keeps the loop valid.
        it = slots_.erase(it);
        slot->hide();
        slot->deleteLater();
    }
    for (const auto& sensor : sensors_) {
        // Tested before `makeSlot` runs, because `emplace` would reject a duplicate key only after
        // a second slot had been built. Two sensors with one identifier thus share the slot of the
        // first.
        if (!slots_.contains(idOf(sensor))) {
            slots_.emplace(idOf(sensor), makeSlot(sensor));
        }
    }
    // Drawn bottom to top in list order.
    for (const auto& id : ids) {
        slots_.at(id)->raise();
    }
    // `ids` is moved from here, so this has to follow the loop that raises the slots.
    state_.setSensors(std::move(ids), resetEpoch_);
    relayout();
}

// Requires a grid, as the optional is dereferenced without a test; `relayout` calls it only after
// finding the placement in that grid.
QRect SensorCanvas::slotRect(const SensorPlacement& placement) const {
    return toPixels(toQRectF(state_.grid()->rectOf(placement)));
}

// Brings every slot in line with the state. A slot without a placement is hidden, which covers all
// of them while there is no grid.
void SensorCanvas::relayout() {
    const auto& grid = state_.grid();
    const bool animate = !reducedMotion(*this);
    for (const auto& [id, slot] : slots_) {
        const SensorPlacement* placement = grid ? grid->placements.find(id) : nullptr;
        if (placement == nullptr) {
            slot->hide();
            continue;
        }
        const QRect cell = slotRect(*placement);
        const bool dragged = state_.draggingId() == id;
        // Read before `show` below. A slot that was hidden goes straight to its cell instead of
        // sliding in from an outdated position.
        const bool newlyShown = slot->isHidden();
        if (dragged) {
            const GridPoint corner = state_.dragPosition();
            // The dragged card follows the pointer unanimated, in its cell's whole-pixel size. A
            // fractional width such as 100.5 would round to 101 with the left edge at 0 but to 100
            // with it at 0.6, changing the size during the drag.
            slot->moveTo(toPixels({corner.x, corner.y, static_cast<double>(cell.width()),
                                   static_cast<double>(cell.height())}),
                         false);
        } else {
            // The card being resized also skips the animation, so that its size keeps up with the
            // pointer.
            slot->moveTo(cell, animate && !newlyShown && state_.resizingId() != id);
        }
        slot->setLifted(dragged);
        if (dragged) {
            slot->raise();
        }
        slot->show();
    }
    // The drop outline and focus rings are painted by the canvas itself, so moving the slots is
    // not enough to refresh them.
    update();
}

void SensorCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppPalette& palette = appPalette(*this);
    // A painter for the current border colour replaces the kept one only when the two differ in
    // what they draw; otherwise the dots already drawn are used again.
    if (DotGridPainter dots(QColor::fromRgba(palette.border)); dots.shouldRepaint(dotGrid_)) {
        dotGrid_ = dots;
    }
    dotGrid_.paint(painter, size(), event->rect());

    const auto& grid = state_.grid();
    // The dots need no grid and are already painted; the drop outline needs its cell geometry.
    if (!grid) {
        return;
    }
    const QColor accent = QColor::fromRgba(palette.accentPrimary);
    if (const auto& target = state_.dropTarget()) {
        QPainterPath outline;
        outline.addRoundedRect(toQRectF(grid->rectOf(*target)), dropOutlineRadius,
                               dropOutlineRadius);
        painter.fillPath(outline, multiplyAlpha(accent, dropFillOpacity));
        painter.strokePath(outline,
                           QPen(multiplyAlpha(accent, dropOutlineOpacity), dropOutlineWidth));
    }
    // The rings lie outside the slots' own rectangles, where a slot cannot paint, so the canvas
    // draws them.
    for (const auto& [id, slot] : slots_) {
        if (showsFocusRing(*slot) && slot->isVisible()) {
            const double offset = focusRingOffset;
            QPainterPath ring;
            // The radius grows with the offset, 26 + 4 = 30, so the ring runs parallel to a card
            // corner of radius 26.
            ring.addRoundedRect(QRectF(slot->geometry()).adjusted(-offset, -offset, offset, offset),
                                dropOutlineRadius + offset, dropOutlineRadius + offset);
            painter.strokePath(ring, QPen(accent, focusRingWidth));
        }
    }
}

void SensorCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The state must know the new size before `relayout` asks it for cell rectangles.
    state_.setSize(width(), height());
    relayout();
}

void SensorCanvas::hideEvent(QHideEvent* event) {
    // Callbacks from here may reach `relayout`, which never adds or removes entries of `slots_`,
    // so the iteration stays valid.
    for (const auto& [id, slot] : slots_) {
        slot->cancelGestures();
    }
    QWidget::hideEvent(event);
}

}  // namespace quorvel
