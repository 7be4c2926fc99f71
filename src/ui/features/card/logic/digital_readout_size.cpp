/*
 * Derives a readout's type sizes from the area's tighter side, and the factor that shrinks a row
 * too wide for its space.
 */
#include "ui/features/card/logic/digital_readout_size.h"

#include <algorithm>

namespace quorvel {

DigitalReadoutSize DigitalReadoutSize::forArea(double width, double height, bool compact) {
    const double kw = compact ? 0.26 : 0.23;
    const double kh = compact ? 0.62 : 0.6;
    const double lower = compact ? 36 : 48;
    // For 400 × 200, not compact, the width gives 92 and the height 120, so the value is 92.
    const double value = std::clamp(std::min(width * kw, height * kh), lower, 150.0);
    // The status line is small body text, 10.5 on compact cards.
    return {.value = value,
            .unit = std::max(compact ? 15.0 : 20.0, 0.26 * value),
            .letterSpacing = -0.035 * value,
            .lineHeight = 0.95 * value,
            .statusGap = compact ? 4.0 : 8.0,
            .statusTextSize = compact ? 10.5 : 12.0};
}

double DigitalReadoutSize::fitScale(double contentWidth, double availableWidth) {
    // An empty row returns here too, which keeps the division below from dividing by zero.
    if (contentWidth <= availableWidth || contentWidth <= 0) {
        return 1;
    }
    return std::max(0.0, availableWidth) / contentWidth;
}

}  // namespace quorvel
