#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "base/task.h"
#include "data/sensor_repository.h"

namespace quorvel {

// What connecting a sensor chosen in an add-sensor sheet came to: its controller, or the
// failure's text.
struct ChosenSensorConnect {
    std::shared_ptr<SensorController> controller;
    std::optional<std::string> failure;
};

// Connects `sensor` through the repository; a failure is caught into the outcome.
[[nodiscard]] Task<ChosenSensorConnect> connectChosenSensor(SensorRepository& repository,
                                                            DiscoveredSensor sensor);

// Says in a snack bar that `controller`'s sensor is connected and closes `sheet`'s layer.
void announceConnected(QWidget& sheet, const SensorController& controller);

}  // namespace quorvel
