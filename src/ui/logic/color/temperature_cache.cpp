/*
 * Finds a colour's complement by temperature rather than by opposite hue angle. The constructor
 * samples the hue circle at the input's chroma and tone and picks out the coldest and warmest
 * colours. complement() then searches the arc between those two that lies across from the input,
 * looking for the mirrored relative temperature. The sampling is done once, in the constructor, so
 * complement() only reads the stored tables.
 */
#include "ui/logic/color/temperature_cache.h"

#include <cmath>
#include <numbers>

#include "ui/logic/color/math_utils.h"

namespace quorvel::color {
namespace {

// Tests the arc that runs upward from a to b, ends included. When a is not below b the arc passes
// through 0: from 350 to 20, both 355 and 10 are inside.
bool isBetween(double angle, double a, double b) {
    return a < b ? a <= angle && angle <= b : a <= angle || angle <= b;
}

// A hue such as 359.7 rounds up to 360, so the tables need an entry at 360 as well as at 0.
std::size_t hueIndex(double hue) {
    return static_cast<std::size_t>(std::lround(hue));
}

}  // namespace

TemperatureCache::TemperatureCache(const Hct& input)
    : input_(input),
      inputTemperature_(rawTemperature(input)),
      coldest_(input),
      coldestTemperature_(inputTemperature_),
      warmest_(input),
      warmestTemperature_(inputTemperature_) {
    byHue_.reserve(361);
    temperatures_.reserve(361);
    for (int hue = 0; hue <= 360; ++hue) {
        byHue_.push_back(Hct::from(hue, input.chroma(), input.tone()));
        temperatures_.push_back(rawTemperature(byHue_.back()));
    }
    // Ties: the coldest is the lowest such hue (the input only if no hue ties it); the warmest is
    // the input, else the highest such hue.
    bool coldestIsInput = true;
    bool warmestIsInput = true;
    for (std::size_t i = 0; i < byHue_.size(); ++i) {
        const double temperature = temperatures_[i];
        if (temperature < coldestTemperature_ ||
            (coldestIsInput && temperature == coldestTemperature_)) {
            coldest_ = byHue_[i];
            coldestTemperature_ = temperature;
            coldestIsInput = false;
        }
        if (temperature > warmestTemperature_ ||
            (!warmestIsInput && temperature == warmestTemperature_)) {
            warmest_ = byHue_[i];
            warmestTemperature_ = temperature;
            warmestIsInput = false;
        }
    }
}

double TemperatureCache::relativeTemperature(double temperature) const {
    const double range = warmestTemperature_ - coldestTemperature_;
    // With equal extremes there is no range to divide by, so the temperature counts as halfway.
    return range == 0.0 ? 0.5 : (temperature - coldestTemperature_) / range;
}

Hct TemperatureCache::complement() const {
    const Hct& fallback = byHue_[hueIndex(input_.hue())];
    // Without any temperature spread no hue mirrors another, so the sample at the input's own hue
    // is returned.
    if (warmestTemperature_ == coldestTemperature_) {
        return fallback;
    }
    // If the input lies on the arc from coldest to warmest, the search runs from warmest to
    // coldest, and the other way round otherwise.
    const bool inputIsColdToWarm = isBetween(input_.hue(), coldest_.hue(), warmest_.hue());
    const double startHue = inputIsColdToWarm ? warmest_.hue() : coldest_.hue();
    const double endHue = inputIsColdToWarm ? coldest_.hue() : warmest_.hue();
    // An input 0.2 of the way from coldest to warmest looks for a colour at 0.8.
    const double wanted = 1.0 - relativeTemperature(inputTemperature_);
    const Hct* answer = &fallback;
    double smallestError = 1000.0;
    for (int addend = 0; addend <= 360; ++addend) {
        const double hue = sanitizeDegrees(startHue + addend);
        if (!isBetween(hue, startHue, endHue)) {
            continue;
        }
        const std::size_t index = hueIndex(hue);
        const double error = std::abs(wanted - relativeTemperature(temperatures_[index]));
        // The strict comparison keeps the first of equally good hues, counted from startHue.
        if (error < smallestError) {
            smallestError = error;
            answer = &byHue_[index];
        }
    }
    return *answer;
}

double TemperatureCache::rawTemperature(const Hct& color) {
    const Vec3 lab = labFromArgb(color.argb());
    const double hue = sanitizeDegrees(std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi);
    const double chroma = std::sqrt(lab[1] * lab[1] + lab[2] * lab[2]);
    // The cosine peaks at a hue of 50 degrees and is lowest at 230; a grey with zero chroma gives
    // -0.5 whatever its hue.
    return -0.5 + 0.02 * std::pow(chroma, 1.07) *
                      std::cos(sanitizeDegrees(hue - 50.0) * std::numbers::pi / 180.0);
}

}  // namespace quorvel::color
