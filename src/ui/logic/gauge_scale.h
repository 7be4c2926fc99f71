#pragma once

#include <numbers>
#include <string>
#include <vector>

namespace quorvel {

// The sweep of the dial: 2.44 rad symmetric about straight up, angles clockwise from +x with y
// pointing down.
inline constexpr double gaugeSweep = 2.44;
inline constexpr double gaugeStartAngle = std::numbers::pi + (std::numbers::pi - gaugeSweep) / 2;

// Where `value` sits on the range, 0 … 1; 0 for an empty or inverted range.
[[nodiscard]] double fraction(double value, double min, double max);

// The step of 1, 2 or 5 times a power of ten at or above `rawStep`; 1 for a step that is not
// positive.
[[nodiscard]] double niceStep(double rawStep);

// The numbered scale of a dial: `count` major intervals of `step`, labelled from `min`.
struct GaugeScale {
    double step;
    int count;
    std::vector<std::string> labels;

    [[nodiscard]] static GaugeScale forRange(double min, double max, int decimals);
};

}  // namespace quorvel
