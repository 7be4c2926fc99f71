#pragma once

namespace quorvel {

// A point of a chart: in data units before mapping, in pixels after.
struct ChartPoint {
    double x = 0;
    double y = 0;

    bool operator==(const ChartPoint&) const = default;
};

}  // namespace quorvel
