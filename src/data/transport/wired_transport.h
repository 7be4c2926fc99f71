#pragma once

#include <string>
#include <vector>

#include "data/transport/sensor_transport.h"
#include "data/transport/serial_port_description.h"

namespace quorvel {

// Sensors on a serial line. Nothing is discovered by scanning: the wired sheet lists the ports
// and connects the one the user picks, as the sensor SerialPortChoice::sensorFor() makes of it.
class WiredTransport : public SensorTransport {
public:
    // The ports a user would pick, in the order SerialPortChoice gives; read again on every call.
    [[nodiscard]] virtual std::vector<SerialPortDescription> ports() = 0;

    // The rate a port opens at, one of SerialPortChoice::baudRates; the choice is remembered
    // per port.
    [[nodiscard]] virtual int baudRate(const std::string& location) const = 0;
    virtual void setBaudRate(const std::string& location, int baudRate) = 0;

    Broadcast<DiscoveredSensor>& discoveries() override { return noDiscoveries_; }

private:
    Broadcast<DiscoveredSensor> noDiscoveries_;
};

}  // namespace quorvel
