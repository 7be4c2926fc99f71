/*
 * Splits a hybrid body into a dial slot and a readout slot that fill it apart from a fixed gap.
 */
#include "ui/features/card/logic/hybrid_arrangement.h"

#include <algorithm>

namespace quorvel {

HybridArrangement HybridArrangement::forArea(double width, double height) {
    if (width >= stackFromWidth && height >= stackFromHeight) {
        constexpr double gap = 2;
        // At height 180 the share of 57.6 is raised to 76, which leaves the dial 102.
        const double readoutHeight = std::clamp(0.32 * height, 76.0, 100.0);
        const double gaugeHeight = std::max(0.0, height - gap - readoutHeight);
        return {.stacked = true,
                .gauge = {0, 0, width, gaugeHeight},
                .readout = {0, gaugeHeight + gap, width, readoutHeight}};
    }
    constexpr double gap = 8;
    const double shared = std::max(0.0, width - gap);
    // The dial takes five ninths: a width of 278 leaves 270 to share, 150 for the dial and 120 for
    // the readout.
    const double gaugeWidth = shared * 5 / 9;
    return {.stacked = false,
            .gauge = {0, 0, gaugeWidth, height},
            .readout = {gaugeWidth + gap, 0, shared - gaugeWidth, height}};
}

}  // namespace quorvel
