#pragma once

#include <QWidget>
#include <functional>

#include "data/transport/discovered_sensor.h"

class QHBoxLayout;

namespace quorvel {

class LiveButton;
class LiveLabel;
class SmallSpinner;

// One device to connect: a tile with the carrier's icon (Bluetooth, USB), its name cut to one
// line, a line under it (the signal strength of a scanned device, the maker and serial number of
// a port) when there is one, and a connect button that turns into a spinner while it connects.
class DeviceRow final : public QWidget {
public:
    static constexpr int rowHeight = 64;

    DeviceRow(QWidget* parent, std::function<void(const DiscoveredSensor&)> onConnect,
              QString icon = QStringLiteral("bluetooth"));

    // `detail` is shown when the sensor has no signal strength.
    void setSensor(const DiscoveredSensor& sensor, bool connecting, bool canConnect,
                   QString detail = {});

    // Puts `control` (the row's own) before the connect button, once.
    void addAccessory(QWidget* control);

    [[nodiscard]] const DiscoveredSensor& sensor() const { return sensor_; }
    [[nodiscard]] LiveButton& connectButton() const { return *connect_; }
    [[nodiscard]] bool showsSpinner() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QString icon_;
    DiscoveredSensor sensor_;
    QString detail_;
    bool connecting_ = false;
    LiveLabel* name_;
    LiveLabel* signal_;
    LiveButton* connect_;
    SmallSpinner* spinner_;
    QHBoxLayout* layout_;
};

}  // namespace quorvel
