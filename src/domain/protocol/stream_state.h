#pragma once

#include <cstdint>

namespace quorvel {

// A device's answer to a stream request: whether it now streams, and at which rate.
struct StreamState {
    bool streaming = false;
    std::uint16_t rateHz = 0;

    bool operator==(const StreamState&) const = default;
};

}  // namespace quorvel
