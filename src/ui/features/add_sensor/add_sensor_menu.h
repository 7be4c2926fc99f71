#pragma once

#include <QWidget>
#include <functional>

#include "ui/features/add_sensor/add_sensor_choice.h"

namespace quorvel {

// The bottom sheet that asks which kind of sensor to add: Bluetooth, wired or virtual.
class AddSensorMenu final : public QWidget {
public:
    static constexpr int maxWidth = 420;

    // Opens the menu over `from`'s window. `onChosen` runs after the menu has closed with a
    // choice; closing it without one calls nothing.
    static AddSensorMenu& open(QWidget& from, std::function<void(AddSensorChoice)> onChosen);

private:
    AddSensorMenu(QWidget* parent, std::function<void(AddSensorChoice)> onChosen);

    void choose(AddSensorChoice choice);

    std::function<void(AddSensorChoice)> onChosen_;
};

}  // namespace quorvel
