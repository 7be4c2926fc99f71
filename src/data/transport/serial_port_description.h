#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

// One serial port as the system lists it, before any rule decides whether a user would pick it.
struct SerialPortDescription {
    // "ttyUSB0", "ttyACM1", "COM3".
    std::string portName;
    // What opens it: "/dev/ttyUSB0", "\\.\COM3".
    std::string systemLocation;
    std::string description;
    std::string manufacturer;
    std::string serialNumber;
    // Set for a port behind USB.
    std::optional<std::uint16_t> vendorId;
    std::optional<std::uint16_t> productId;
    // Linux: a legacy 8250 port whose driver found no chip behind it (sysfs type 0).
    bool absentUart = false;

    bool operator==(const SerialPortDescription&) const = default;
};

}  // namespace quorvel
