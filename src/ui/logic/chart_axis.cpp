#include "ui/logic/chart_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "ui/logic/gauge_scale.h"

namespace quorvel {

ChartAxis ChartAxis::spanning(double low, double high, int intervals) {
    if (!std::isfinite(low) || !std::isfinite(high)) {
        return {};
    }
    if (low > high) {
        std::swap(low, high);
    }
    if (low == high) {
        // A tenth of the value each way, or one unit around zero: the point sits in the middle.
        const double pad = low == 0 ? 1 : std::abs(low) / 10;
        low -= pad;
        high += pad;
    }
    const double step = niceStep((high - low) / std::max(1, intervals));
    ChartAxis axis;
    axis.step = step;
    // The small allowance keeps a value that sits on a tick from getting one more interval.
    axis.min = std::floor(low / step + 1e-9) * step;
    axis.max = std::ceil(high / step - 1e-9) * step;
    if (!(axis.max > axis.min)) {
        axis.max = axis.min + step;
    }
    return axis;
}

std::vector<double> ChartAxis::ticks() const {
    std::vector<double> ticks;
    if (!(step > 0) || !(max >= min)) {
        return ticks;
    }
    const auto count = static_cast<int>(std::round((max - min) / step));
    ticks.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        double tick = min + i * step;
        // min + i·step misses zero by a rounding error when min is negative.
        if (std::abs(tick) < step * 1e-9) {
            tick = 0;
        }
        ticks.push_back(tick);
    }
    return ticks;
}

double ChartAxis::fraction(double value) const {
    return max > min ? (value - min) / (max - min) : 0;
}

int ChartAxis::decimals() const {
    if (!(step > 0)) {
        return 0;
    }
    return std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 6);
}

std::string ChartAxis::label(double value) const {
    const int digits = decimals();
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", digits, value);
    std::string shown(text.data());
    if (shown.starts_with('-') && shown.find_first_not_of("-0.") == std::string::npos) {
        shown.erase(0, 1);
    }
    return shown;
}

int tickIntervals(double length, double spacing) {
    if (!(length > 0) || !(spacing > 0)) {
        return 2;
    }
    return std::clamp(static_cast<int>(length / spacing), 2, 10);
}

}  // namespace quorvel
