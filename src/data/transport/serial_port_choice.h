#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/transport/discovered_sensor.h"
#include "data/transport/serial_port_description.h"

namespace quorvel {

// Which serial ports the wired sheet offers, in which order, and how a port becomes a sensor.
struct SerialPortChoice {
    SerialPortChoice() = delete;

    static constexpr int defaultBaudRate = 115200;
    static constexpr std::array<int, 6> baudRates{9600, 19200, 38400, 57600, 115200, 230400};
    // Identifiers of wired sensors start with it; the rest is the port's system location.
    static constexpr std::string_view idPrefix = "serial:";

    // Leaves out what nobody plugs a meter into (virtual consoles, legacy ports without a chip)
    // and puts USB ports first; within each group ports come in natural name order (ttyUSB2
    // before ttyUSB10, COM2 before COM10).
    [[nodiscard]] static std::vector<SerialPortDescription> choosable(
        std::vector<SerialPortDescription> ports);

    [[nodiscard]] static bool isUsb(const SerialPortDescription& port) {
        return port.vendorId.has_value();
    }
    [[nodiscard]] static bool isVirtualConsole(std::string_view portName);

    // The sensor a port stands for: "serial:" and the location as its id, the port's
    // description (or its name) as its name until the device tells its own.
    [[nodiscard]] static DiscoveredSensor sensorFor(const SerialPortDescription& port);
    // The system location of a wired sensor's id; empty for any other id.
    [[nodiscard]] static std::string locationOf(std::string_view sensorId);
    // One line under the port's name: manufacturer and serial number where known, and the name.
    [[nodiscard]] static std::string detailOf(const SerialPortDescription& port);
    // The nearest of the common rates to `baudRate`, for a remembered value that is not one.
    [[nodiscard]] static int supportedBaudRate(int baudRate);
    // "a < b" with runs of digits compared as numbers.
    [[nodiscard]] static bool naturalLess(std::string_view a, std::string_view b);
};

}  // namespace quorvel
