#pragma once

#include <chrono>

namespace quorvel {

// One accepted reading in a channel's history.
struct ReadingSample {
    double value = 0.0;
    std::chrono::system_clock::time_point receivedAt{};

    bool operator==(const ReadingSample&) const = default;
};

}  // namespace quorvel
