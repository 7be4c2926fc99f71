#pragma once

#include <string>
#include <vector>

namespace quorvel {

// One axis of a chart: a range that starts and ends on a tick, ticks every `step` (1, 2 or 5
// times a power of ten).
struct ChartAxis {
    double min = 0;
    double max = 1;
    double step = 0.2;

    // A range around `low` … `high` with about `intervals` steps. A single value gets a range
    // around it; a range that is not finite gets 0 … 1.
    [[nodiscard]] static ChartAxis spanning(double low, double high, int intervals);

    // From min to max, both included.
    [[nodiscard]] std::vector<double> ticks() const;
    // Where `value` sits on the axis: 0 at min, 1 at max, outside for values beyond.
    [[nodiscard]] double fraction(double value) const;
    // The digits after the point that the step needs, 0 … 6.
    [[nodiscard]] int decimals() const;
    // A tick's label with decimals() digits; never "-0".
    [[nodiscard]] std::string label(double value) const;

    bool operator==(const ChartAxis&) const = default;
};

// The number of tick intervals that fits `length` pixels with about `spacing` between ticks,
// 2 … 10.
[[nodiscard]] int tickIntervals(double length, double spacing);

}  // namespace quorvel
