/*
 * Works out the numbers of a dial. fraction() places a value within a range, and niceStep() rounds
 * a raw step up to a readable one. GaugeScale::forRange() uses that step to count the intervals
 * and to label them.
 */
#include "ui/logic/gauge_scale.h"

#include <algorithm>
#include <cmath>

#include "domain/models/channel_descriptor.h"

namespace quorvel {
namespace {

constexpr double ln10 = 2.302585092994046;

// Steps of 1 or more show no decimals and steps from 0.1 show one; only finer steps use the
// caller's count, limited to 0 to 3.
std::string labelText(double value, double step, int decimals) {
    ChannelDescriptor format;
    if (step >= 1) {
        format.decimals = 0;
    } else if (step >= 0.1) {
        format.decimals = 1;
    } else {
        format.decimals = static_cast<std::uint8_t>(std::clamp(decimals, 0, 3));
    }
    return format.formatValue(value);
}

}  // namespace

double fraction(double value, double min, double max) {
    // Written as a negation so that NaN bounds also end here.
    if (!(max > min)) {
        return 0;
    }
    const double f = (value - min) / (max - min);
    // NaN would pass through clamp unchanged, for example from an infinite value over an infinite
    // span.
    if (std::isnan(f)) {
        return 0;
    }
    return std::clamp(f, 0.0, 1.0);
}

double niceStep(double rawStep) {
    if (!(rawStep > 0) || !std::isfinite(rawStep)) {
        return 1;
    }
    const double exponent = std::floor(std::log(rawStep) / ln10);
    double magnitude = 1;
    if (exponent >= 0) {
        for (int i = 0; i < static_cast<int>(exponent); ++i) {
            magnitude *= 10;
        }
    } else {
        magnitude = std::pow(10.0, exponent);
    }
    // A raw step of 30 has magnitude 10 and f = 3, so it becomes 50; 0.03 likewise becomes 0.05.
    const double f = rawStep / magnitude;
    double nice = 10;
    if (f <= 1) {
        nice = 1;
    } else if (f <= 2) {
        nice = 2;
    } else if (f <= 5) {
        nice = 5;
    }
    return nice * magnitude;
}

GaugeScale GaugeScale::forRange(double min, double max, int decimals) {
    const double span = max - min;
    const double step = niceStep(span / 6);
    // round() rounds halves away from zero; a non-finite span gets the smallest scale.
    const double intervals = std::isfinite(span / step) ? std::round(span / step) : 2.0;
    // A range of 0 to 100 has a raw step of 16.7, which becomes 20 and gives 5 intervals with six
    // labels.
    const int count = static_cast<int>(std::clamp(intervals, 2.0, 12.0));
    GaugeScale scale{step, count, {}};
    scale.labels.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        scale.labels.push_back(labelText(min + i * step, step, decimals));
    }
    return scale;
}

}  // namespace quorvel
