#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/models/channel_descriptor.h"
#include "domain/models/device_class.h"
#include "domain/models/tlv_map.h"

namespace quorvel {

// What a sensor says about itself. A default-constructed value is the description that stands in
// before the device has answered. Replaced whole when a new description arrives.
struct DeviceInfo {
    std::uint8_t versionMajor = 1;
    std::uint8_t versionMinor = 0;
    std::string model{};
    // The device's own name, preferred for display.
    std::string name{};
    std::string serialNumber{};
    std::string firmwareVersion{};
    std::string hardware{};
    std::string manufacturer{};
    std::uint16_t deviceClassId = id(DeviceClass::unknown);
    // Stored and re-encoded; no bit is interpreted.
    std::uint32_t capabilities = 0;
    // 0 to 100.
    std::optional<std::uint8_t> batteryPercent{};
    std::optional<std::uint16_t> batteryMillivolts{};
    std::uint32_t uptimeSeconds = 0;
    std::vector<ChannelDescriptor> channels{};
    std::uint16_t maxSampleRateHz = 100;
    // The rate used when a stream request asks for rate 0.
    std::uint16_t defaultSampleRateHz = 10;
    // Items of unknown tag, kept so that they can be encoded again.
    TlvMap extraTlvs{};

    [[nodiscard]] DeviceClass deviceClass() const { return deviceClassFromId(deviceClassId); }
    // `name`, else `model`, else the class's default name.
    [[nodiscard]] std::string displayName() const;
    // `model`, else the class's default name.
    [[nodiscard]] std::string modelLabel() const;

    bool operator==(const DeviceInfo&) const = default;
};

}  // namespace quorvel
