#pragma once

#include <cstdint>

namespace quorvel {

struct CanvasSize {
    double width = 0;
    double height = 0;

    friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

// The smallest canvas area that holds `sensorCount` minimum-size cards in the column count that
// best suits a 1280 × 720 screen (ties go to fewer columns); 0 × 0 without sensors.
[[nodiscard]] CanvasSize minimumCanvasSize(std::int64_t sensorCount);

}  // namespace quorvel
