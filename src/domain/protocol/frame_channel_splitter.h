#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "domain/protocol/frame_stream_parser.h"

namespace quorvel {

// Splits the one byte stream of a carrier without characteristics (a serial line) into the
// control and measurement streams a session expects: whole frames of the measurement types go to
// the measurement stream, every other frame to the control stream, each in stream order. Garbage
// and damaged frames are dropped, as the stream parser drops them; nothing here fails.
class FrameChannelSplitter {
public:
    struct Split {
        // Encoded frames, valid until the next add(); empty when none was completed.
        std::span<const std::uint8_t> control;
        std::span<const std::uint8_t> measurement;
    };

    [[nodiscard]] static bool isMeasurementType(std::uint8_t type) noexcept;

    [[nodiscard]] Split add(std::span<const std::uint8_t> bytes);

    [[nodiscard]] std::uint64_t discardedBytes() const noexcept { return parser_.discardedBytes(); }
    [[nodiscard]] std::size_t bufferedBytes() const noexcept { return parser_.bufferedBytes(); }

private:
    FrameStreamParser parser_;
    std::vector<std::uint8_t> control_;
    std::vector<std::uint8_t> measurement_;
};

}  // namespace quorvel
