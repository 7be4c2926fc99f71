#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "domain/models/channel_descriptor.h"
#include "domain/models/device_info.h"

namespace quorvel::testing {

// A voltage channel with two decimals, as the session and controller tests describe their device.
inline ChannelDescriptor voltageChannel(std::uint8_t number, std::uint8_t flags = 0) {
    ChannelDescriptor descriptor;
    descriptor.channel = number;
    descriptor.kind = ChannelKind::voltage;
    descriptor.unit = MeasurementUnit::volt;
    descriptor.decimals = 2;
    descriptor.flags = flags;
    return descriptor;
}

inline DeviceInfo voltmeter(std::vector<ChannelDescriptor> channels) {
    DeviceInfo info;
    info.name = "电压表";
    info.deviceClassId = 1;
    info.channels = std::move(channels);
    return info;
}

}  // namespace quorvel::testing
