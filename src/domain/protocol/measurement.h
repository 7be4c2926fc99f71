#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace quorvel {

// One reading of one channel, in raw counts; the channel's descriptor turns it into a value.
struct Measurement {
    // Bits of `status`. Over range, under range, hardware fault, overload and reversed polarity
    // make a reading abnormal; unstable and calibrating do not.
    static constexpr std::uint8_t statusOverRange = 0x01;
    static constexpr std::uint8_t statusUnderRange = 0x02;
    static constexpr std::uint8_t statusUnstable = 0x04;
    static constexpr std::uint8_t statusHardwareFault = 0x08;
    static constexpr std::uint8_t statusOverload = 0x10;
    static constexpr std::uint8_t statusReversedPolarity = 0x20;
    static constexpr std::uint8_t statusCalibrating = 0x80;

    std::uint8_t channel = 0;
    std::int32_t raw = 0;
    // The device's clock; carried, while the system shows and records `receivedAt`.
    std::uint32_t deviceTimeMs = 0;
    std::uint8_t status = 0;
    // When the host decoded the message.
    std::chrono::system_clock::time_point receivedAt{};

    bool operator==(const Measurement&) const = default;
};

// The readings of one batch message, in message order.
using MeasurementBatch = std::vector<Measurement>;

}  // namespace quorvel
