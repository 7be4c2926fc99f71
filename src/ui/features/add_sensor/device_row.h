#pragma once

#include <QWidget>
#include <functional>

#include "data/transport/discovered_sensor.h"

namespace quorvel {

class LiveButton;
class LiveLabel;
class SmallSpinner;

// One device found by a scan: a Bluetooth tile, its name cut to one line, its signal strength
// when known, and a connect button that turns into a spinner while this device connects.
class DeviceRow final : public QWidget {
public:
    static constexpr int rowHeight = 64;

    DeviceRow(QWidget* parent, std::function<void(const DiscoveredSensor&)> onConnect);

    void setSensor(const DiscoveredSensor& sensor, bool connecting, bool canConnect);

    [[nodiscard]] const DiscoveredSensor& sensor() const { return sensor_; }
    [[nodiscard]] LiveButton& connectButton() const { return *connect_; }
    [[nodiscard]] bool showsSpinner() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    DiscoveredSensor sensor_;
    bool connecting_ = false;
    LiveLabel* name_;
    LiveLabel* signal_;
    LiveButton* connect_;
    SmallSpinner* spinner_;
};

}  // namespace quorvel
