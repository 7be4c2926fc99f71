#pragma once

#include <optional>
#include <string>

namespace quorvel {

// Identifies one sensor from discovery to removal. Equal `id` means the same sensor everywhere:
// scan de-duplication, duplicate connects, removal and snapshot columns.
struct DiscoveredSensor {
    // A Bluetooth device identifier, or "demo-<kind>-<index>" for a simulated sensor.
    std::string id;
    // The advertised name, "未命名传感器" when the device advertised none, or the demo model name.
    std::string name;
    // Signal strength in dBm at discovery time; not updated afterwards.
    std::optional<int> rssi;

    // `name` without surrounding white space, or "未命名传感器" when nothing is left.
    [[nodiscard]] std::string displayName() const;
};

inline constexpr const char* unnamedSensorName = "未命名传感器";

}  // namespace quorvel
