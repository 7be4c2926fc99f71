#pragma once

#include <cstdint>

namespace quorvel {

// A device's answer to a zero request.
struct ZeroResult {
    static constexpr std::uint8_t done = 0;
    static constexpr std::uint8_t deviceBusy = 1;
    static constexpr std::uint8_t notStable = 2;
    static constexpr std::uint8_t notZeroable = 3;
    static constexpr std::uint8_t offsetOutOfRange = 4;

    // One of the codes above; any other value is a failure without a specific reason.
    std::uint8_t status = done;

    bool operator==(const ZeroResult&) const = default;
};

}  // namespace quorvel
