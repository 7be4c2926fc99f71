/*
 * Calculates contrast ratios between tones and solves the same formula for a tone that reaches a
 * wanted ratio. Tones are converted to luminance Y for the arithmetic and back for the answer. The
 * optional versions report when no tone fits; the others fall back to white or black.
 */
#include "ui/logic/color/contrast.h"

#include <algorithm>
#include <cmath>

#include "ui/logic/color/color_utils.h"

namespace quorvel::color {
namespace {

double ratioOfYs(double y1, double y2) {
    const double lighter = std::max(y1, y2);
    const double darker = std::min(y1, y2);
    // The offset of 5 keeps the divisor above zero and limits the ratio to 105 / 5 = 21, white
    // against black.
    return (lighter + 5.0) / (darker + 5.0);
}

// A tone whose ratio falls short by this much still counts: the luminance formula rounds.
constexpr double ratioTolerance = 0.04;
// Moves the answer a little further so that rounding to an sRGB colour keeps the ratio.
constexpr double toneMargin = 0.4;

}  // namespace

double contrastRatioOfTones(double toneA, double toneB) {
    return ratioOfYs(yFromLstar(std::clamp(toneA, 0.0, 100.0)),
                     yFromLstar(std::clamp(toneB, 0.0, 100.0)));
}

std::optional<double> lighterTone(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0) {
        return std::nullopt;
    }
    const double darkY = yFromLstar(tone);
    // The ratio formula solved for the lighter Y. Tone 0 with ratio 4.5 gives Y = 17.5, tone 48.9,
    // and 49.3 with the margin.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double realRatio = ratioOfYs(lightY, darkY);
    if (realRatio < ratio && std::abs(realRatio - ratio) > ratioTolerance) {
        return std::nullopt;
    }
    const double answer = lstarFromY(lightY) + toneMargin;
    // The margin can push an exact answer out of range: tone 100 with ratio 1 gives 100.4 and so
    // no result.
    if (answer < 0.0 || answer > 100.0) {
        return std::nullopt;
    }
    return answer;
}

std::optional<double> darkerTone(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0) {
        return std::nullopt;
    }
    const double lightY = yFromLstar(tone);
    // Solved for the darker Y, which turns negative if even black isn't dark enough; the range
    // check below then rejects it. Tone 100 with ratio 4.5 gives Y of about 18.3 and a tone of
    // 49.5.
    const double darkY = (lightY + 5.0) / ratio - 5.0;
    const double realRatio = ratioOfYs(lightY, darkY);
    if (realRatio < ratio && std::abs(realRatio - ratio) > ratioTolerance) {
        return std::nullopt;
    }
    // The margin is subtracted here, as moving away from a lighter tone means going down.
    const double answer = lstarFromY(darkY) - toneMargin;
    if (answer < 0.0 || answer > 100.0) {
        return std::nullopt;
    }
    return answer;
}

// White may still miss the ratio: tone 50 with ratio 10 returns 100, which reaches only about 4.5.
double lighterToneOrWhite(double tone, double ratio) {
    return lighterTone(tone, ratio).value_or(100.0);
}

double darkerToneOrBlack(double tone, double ratio) {
    return darkerTone(tone, ratio).value_or(0.0);
}

}  // namespace quorvel::color
