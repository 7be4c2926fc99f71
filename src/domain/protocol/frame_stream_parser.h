#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "domain/protocol/sensor_frame.h"

namespace quorvel {

// Cuts a received byte stream, delivered in chunks of any size, into whole CRC-valid frames. It
// resynchronises on the magic byte after garbage, and drops a frame that fails to decode as a
// whole. Skipped bytes are only counted: nothing here fails.
class FrameStreamParser {
public:
    static constexpr std::size_t maxBufferedBytes = 1024;

    // The frames that these bytes complete, in stream order.
    [[nodiscard]] std::vector<SensorFrame> add(std::span<const std::uint8_t> bytes);

    // Forgets the bytes received so far; the count of discarded bytes stays.
    void reset() { buffer_.clear(); }

    [[nodiscard]] std::uint64_t discardedBytes() const noexcept { return discardedBytes_; }
    [[nodiscard]] std::size_t bufferedBytes() const noexcept { return buffer_.size(); }

private:
    std::vector<std::uint8_t> buffer_;
    std::uint64_t discardedBytes_ = 0;
};

}  // namespace quorvel
