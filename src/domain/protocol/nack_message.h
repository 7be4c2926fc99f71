#pragma once

#include <cstdint>

namespace quorvel {

// A device's report that it cannot process a request.
struct NackMessage {
    // A ProtocolError code.
    std::uint8_t errorCode = 0;
    // Type and seq of the refused request.
    std::uint8_t messageType = 0;
    std::uint8_t seq = 0;

    bool operator==(const NackMessage&) const = default;
};

}  // namespace quorvel
