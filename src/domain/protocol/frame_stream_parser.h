#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "domain/protocol/sensor_frame_view.h"

namespace quorvel {

// Cuts a received byte stream, delivered in chunks of any size, into whole CRC-valid frames. It
// resynchronises on the magic byte after garbage, and drops a frame that fails to decode as a
// whole. Skipped bytes are only counted: nothing here fails.
//
// Its buffers are reused from chunk to chunk, so a steady stream costs no allocation.
class FrameStreamParser {
public:
    static constexpr std::size_t maxBufferedBytes = 1024;

    // The frames that these bytes complete, in stream order. The frames and their payloads live in
    // the parser: they stay valid until the next add() or reset(), so read them before feeding
    // the parser again, and copy into a SensorFrame what must stay longer.
    [[nodiscard]] std::span<const SensorFrameView> add(std::span<const std::uint8_t> bytes);

    // Forgets the bytes received so far; the count of discarded bytes stays.
    void reset() {
        buffer_.clear();
        consumed_ = 0;
        frames_.clear();
    }

    [[nodiscard]] std::uint64_t discardedBytes() const noexcept { return discardedBytes_; }
    // Received bytes waiting to complete a frame.
    [[nodiscard]] std::size_t bufferedBytes() const noexcept { return buffer_.size() - consumed_; }

private:
    std::vector<std::uint8_t> buffer_;
    // The front of buffer_ already framed or discarded. It stays until the next add(), as the
    // frames handed out point into it.
    std::size_t consumed_ = 0;
    std::vector<SensorFrameView> frames_;
    std::uint64_t discardedBytes_ = 0;
};

}  // namespace quorvel
