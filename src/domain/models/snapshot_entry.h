#pragma once

#include <optional>
#include <string>

namespace quorvel {

// One sensor's primary-channel value in a snapshot row.
struct SnapshotEntry {
    // The sensor's DiscoveredSensor id.
    std::string sensorId;
    // The device's display name, without the alias.
    std::string sensorName;
    int deviceClassId = 0;
    // The number that tells apart sensors sharing a name (2, 3, ...); absent for the first.
    std::optional<int> alias;
    int channelId = 0;
    // The channel's name, or its kind's built-in label when the device gave none.
    std::string channelName;
    int channelKindId = 0;
    // "V", "A", ...; empty for unit-less channels.
    std::string unitSymbol;
    int decimals = 0;
    // In engineering units.
    double value = 0.0;

    // Identifies the entry's column: one per sensor and channel.
    [[nodiscard]] std::string columnKey() const {
        return sensorId + "#" + std::to_string(channelId);
    }
};

}  // namespace quorvel
