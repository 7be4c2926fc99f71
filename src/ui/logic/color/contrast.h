#pragma once

#include <optional>

namespace quorvel::color {

// WCAG contrast ratios between tones (L*), from 1 (same luminance) to 21 (black on white).
double contrastRatioOfTones(double toneA, double toneB);

// The darkest tone at least `ratio` lighter than `tone`, if there is one.
std::optional<double> lighterTone(double tone, double ratio);
// The lightest tone at least `ratio` darker than `tone`, if there is one.
std::optional<double> darkerTone(double tone, double ratio);
// As above, but white or black when the ratio cannot be reached.
double lighterToneOrWhite(double tone, double ratio);
double darkerToneOrBlack(double tone, double ratio);

}  // namespace quorvel::color
