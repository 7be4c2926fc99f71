#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/features/canvas/dot_grid_painter.h"
#include "ui/features/canvas/logic/canvas_state.h"

namespace quorvel {

class CanvasSlot;
class SensorController;

// The dashboard's central area: one card per sensor on a grid of equal cells over a dot
// pattern. Cards are laid out automatically in list order; the user drags a card to another
// cell or resizes it by its grip, and those placements are kept while the canvas lives. Cards
// move to new places with a short settle animation; the area never scrolls and clips what
// reaches past its edges.
class SensorCanvas final : public QWidget {
public:
    // Makes the widget shown for one sensor; onRemove removes that sensor.
    using CardFactory = std::function<QWidget*(const std::shared_ptr<SensorController>& sensor,
                                               std::function<void()> onRemove, QWidget* parent)>;

    SensorCanvas(CardFactory makeCard, std::function<void(const std::string& sensorId)> onRemove,
                 QWidget* parent = nullptr);
    ~SensorCanvas() override;

    // The sensors in the repository's order. A sensor keeps its card, with the card's own
    // state, for as long as it stays in the list.
    void setSensors(std::vector<std::shared_ptr<SensorController>> sensors);
    // A value different from the last one returns every card to the automatic layout.
    void setResetEpoch(int epoch);

    [[nodiscard]] const CanvasState& state() const { return state_; }
    // The card shown for a sensor, or null.
    [[nodiscard]] QWidget* cardOf(const std::string& sensorId) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CanvasSlot* makeSlot(const std::shared_ptr<SensorController>& sensor);
    void synchronize();
    void relayout();
    [[nodiscard]] QRect slotRect(const SensorPlacement& placement) const;

    CardFactory makeCard_;
    std::function<void(const std::string&)> onRemove_;
    std::vector<std::shared_ptr<SensorController>> sensors_;
    int resetEpoch_ = 0;
    CanvasState state_;
    std::map<std::string, CanvasSlot*> slots_;
    // Kept between paints: it draws its dots once per colour and tiles them.
    DotGridPainter dotGrid_{QColor()};
};

}  // namespace quorvel
