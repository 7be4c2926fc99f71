#pragma once

#include <cstdint>
#include <string>

#include "domain/models/channel_kind.h"
#include "domain/models/measurement_unit.h"

namespace quorvel {

// The parameters of one simulated sensor, derived from its identifier. Values are in the
// channel's engineering unit; raw counts are hundredths of it.
struct DemoSpec {
    int index = 1;
    std::string model;
    std::string name;
    std::string serialNumber;
    std::uint16_t deviceClassId = 0;
    ChannelKind kind = ChannelKind::voltage;
    MeasurementUnit unit = MeasurementUnit::volt;
    std::string channelName;
    std::int32_t rawMin = 0;
    std::int32_t rawMax = 0;
    std::uint8_t decimals = 2;
    double baseValue = 0.0;
    double amplitude = 0.0;
    double noise = 0.0;
    // What a start that asks for the device's default rate streams at, in readings a second.
    std::uint16_t defaultRateHz = 10;
};

}  // namespace quorvel
