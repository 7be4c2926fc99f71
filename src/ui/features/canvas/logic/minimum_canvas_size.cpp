/*
 * Tries each allowed column count and scores it by the larger share of the reference screen that
 * its width or height takes, keeping the lowest score. For 4 sensors, one column scores 1.203 (866
 * high), two score 0.619, three 0.686 and four 0.908, so the result is two columns, 594 × 446.
 */
#include "ui/features/canvas/logic/minimum_canvas_size.h"

#include <algorithm>

#include "ui/features/canvas/logic/grid.h"

namespace quorvel {
namespace {

constexpr double referenceWidth = 1280;
constexpr double referenceHeight = 720;
// A candidate must beat the best score by more than this, so near ties keep fewer columns.
constexpr double scoreTolerance = 0.0001;

// Three cells of 270 give 810 + 40 + 28 = 878, with both margins and the two inner gaps.
double spanLength(std::int64_t cells, double cellLength) {
    const auto count = static_cast<double>(cells);
    return cellLength * count + 2 * Grid::outerMargin + Grid::cellGap * (count - 1);
}

}  // namespace

CanvasSize minimumCanvasSize(std::int64_t sensorCount) {
    if (sensorCount < 1) {
        return {};
    }
    CanvasSize best;
    double bestScore = 0;
    const auto maximumColumns = std::min(sensorCount, Grid::maximumColumns);
    for (std::int64_t columns = 1; columns <= maximumColumns; ++columns) {
        const std::int64_t rows = (sensorCount + columns - 1) / columns;
        const CanvasSize candidate{spanLength(columns, Grid::minimumCellWidth),
                                   spanLength(rows, Grid::minimumCellHeight)};
        const double score =
            std::max(candidate.width / referenceWidth, candidate.height / referenceHeight);
        // The first candidate is taken unconditionally, since bestScore holds no real score yet.
        if (columns == 1 || score < bestScore - scoreTolerance) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace quorvel
