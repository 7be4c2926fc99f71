#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "domain/protocol/sensor_frame.h"

namespace quorvel {

// Cuts messages into frames that fit a link's per-frame payload limit.
struct FrameCodec {
    FrameCodec() = delete;

    // The frames of one message in sending order: the first carries the start flag, the last the
    // end flag (one frame carries both). `maxPayload` is clamped into 1..236; `response` sets the
    // response flag on every frame.
    [[nodiscard]] static std::vector<SensorFrame> fragment(int maxPayload,
                                                           std::span<const std::uint8_t> payload,
                                                           std::uint8_t seq, std::uint8_t type,
                                                           bool response = false);
};

}  // namespace quorvel
