#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "domain/protocol/measurement.h"

namespace quorvel {

// The payloads of MEASUREMENT (channel, raw, device time, status: 10 bytes) and
// MEASUREMENT_BATCH (device time, count n, then n records of channel, raw and status) messages.
// A payload too short for its layout throws a `badLength` ProtocolException; bytes after the last
// field are ignored.
struct MeasurementCodec {
    MeasurementCodec() = delete;

    [[nodiscard]] static Measurement decode(std::span<const std::uint8_t> payload,
                                            std::chrono::system_clock::time_point receivedAt);

    // Every record carries the batch's device time and `receivedAt`. A batch announcing more
    // records than it holds fails as a whole.
    [[nodiscard]] static MeasurementBatch decodeBatch(
        std::span<const std::uint8_t> payload, std::chrono::system_clock::time_point receivedAt);

    // The 10-byte payload; `receivedAt` is not sent.
    [[nodiscard]] static std::vector<std::uint8_t> encode(const Measurement& measurement);
};

}  // namespace quorvel
