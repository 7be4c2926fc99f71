/*
 * Chooses between two fixed sets of measurements: the member defaults, or a tighter set once
 * either side is under its limit, as at 400 × 249.
 */
#include "ui/features/card/logic/card_metrics.h"

namespace quorvel {

CardMetrics CardMetrics::forSize(double width, double height) {
    if (!isCompact(width, height)) {
        return {};
    }
    return {.compact = true,
            .glyphSize = 34,
            .glyphGap = 8,
            .moreIconSize = 18,
            .headerBodyGap = 2,
            .rangeGap = 4,
            .paddingLeft = 16,
            .paddingTop = 12,
            .paddingRight = 8,
            .paddingBottom = 14};
}

}  // namespace quorvel
