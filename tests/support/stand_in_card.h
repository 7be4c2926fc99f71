#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "base/event_loop.h"
#include "data/sensor_controller.h"

namespace quorvel {

// A plain card for canvas tests and pictures: a rounded panel with the sensor's name and a
// button of its own that counts taps.
class StandInCard final : public QWidget {
public:
    StandInCard(const std::shared_ptr<SensorController>& sensor, std::function<void()> onRemove,
                QWidget* parent);

    [[nodiscard]] QPushButton& button() const { return *button_; }
    [[nodiscard]] int taps() const { return taps_; }
    // What the card's Remove entry would do.
    void remove() const { onRemove_(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    std::function<void()> onRemove_;
    QPushButton* button_;
    int taps_ = 0;
};

// A controller that is never started, known only by its identifier and name.
[[nodiscard]] std::shared_ptr<SensorController> idleSensor(EventLoop& loop, const std::string& id,
                                                           const std::string& name);

}  // namespace quorvel
