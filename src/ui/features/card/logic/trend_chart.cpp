/*
 * Turns the slots of a reading trend into pixel polylines and two axes. layout() first fixes the
 * area and the value axis, because yOf() needs both, then walks the slots by position and gathers
 * them into pixel columns. A long enough pause, or the end of the slots, turns the gathered
 * columns into one run of points.
 */
#include "ui/features/card/logic/trend_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

// The share of the line's range left free above and below it.
constexpr double rangePadding = 0.06;

struct LineExtent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    // The starting infinities are the wrong way round, so an extent that took in no slot counts as
    // empty.
    [[nodiscard]] bool empty() const { return !(low <= high); }
};

LineExtent lineExtent(const ReadingTrend& trend) {
    LineExtent extent;
    for (std::size_t position = 0; position < ReadingTrend::slotCount; ++position) {
        const ReadingTrend::Slot slot = trend.slot(position);
        // Slots without readings or with a non-finite bound are left out, since one infinity would
        // make the whole axis useless.
        if (slot.count > 0 && std::isfinite(slot.min) && std::isfinite(slot.max)) {
            extent.low = std::min(extent.low, slot.min);
            extent.high = std::max(extent.high, slot.max);
        }
    }
    return extent;
}

ChartAxis paddedAxis(const LineExtent& extent, double height) {
    const int intervals = tickIntervals(height, TrendChart::valueTickSpacing);
    if (extent.empty()) {
        return ChartAxis::spanning(0, 1, intervals);
    }
    // A constant line gets the axis's own range around its value.
    const double pad = (extent.high - extent.low) * rangePadding;
    // Readings from 10 to 20 get a pad of 0.6 on each side, so the axis is asked to span 9.4 to
    // 20.6.
    return ChartAxis::spanning(extent.low - pad, extent.high + pad, intervals);
}

// At least three intervals, so that the step (20 or 10 s) divides the minute.
std::vector<double> secondsTicks(double width) {
    const int intervals = std::max(3, tickIntervals(width, TrendChart::timeTickSpacing));
    return ChartAxis::spanning(0, TrendChart::windowSeconds, intervals).ticks();
}

}  // namespace

double TrendChart::xOfSecondsAgo(double seconds) const {
    // 0 seconds lands on the right edge, windowSeconds on the left.
    return area.left + area.width * (1 - seconds / windowSeconds);
}

double TrendChart::yOf(double v) const {
    // Pixel y grows downwards, so the fraction is inverted to put high values at the top.
    return area.top + area.height * (1 - value.fraction(v));
}

ChartAxis TrendChart::valueAxisFor(const ReadingTrend& trend, double height) {
    return paddedAxis(lineExtent(trend), std::max(0.0, height));
}

TrendChart TrendChart::layout(const ReadingTrend& trend, const Area& area) {
    TrendChart chart;
    chart.area = {area.left, area.top, std::max(0.0, area.width), std::max(0.0, area.height)};
    chart.value = valueAxisFor(trend, chart.area.height);
    chart.timeTicks = secondsTicks(chart.area.width);

    // At least one column even at zero width, so that columns - 1 below cannot wrap around.
    const auto columns = static_cast<std::size_t>(std::max(1.0, std::ceil(chart.area.width)));
    const double slotWidth = chart.area.width / static_cast<double>(ReadingTrend::slotCount);
    struct Column {
        std::size_t index = 0;
        double low = 0;
        double high = 0;
    };
    std::vector<Column> run;
    const auto endRun = [&] {
        if (run.empty()) {
            return;
        }
        std::vector<Point>& points = chart.runs.emplace_back();
        points.reserve(run.size() * 2);
        for (const Column& column : run) {
            // Half a pixel in, at the middle of the column.
            const double x = chart.area.left + static_cast<double>(column.index) + 0.5;
            const double top = chart.yOf(column.high);
            const double bottom = chart.yOf(column.low);
            if (top == bottom) {
                points.push_back({x, top});
                continue;
            }
            // With the previous point at y 40 and a column from 30 to 80, the top is 10 away and
            // the bottom 40, so the line enters at the top. This keeps the joining strokes short.
            const bool fromTop = points.empty() || std::abs(points.back().y - top) <=
                                                       std::abs(points.back().y - bottom);
            points.push_back({x, fromTop ? top : bottom});
            points.push_back({x, fromTop ? bottom : top});
        }
        run.clear();
    };

    std::size_t lastFilled = 0;
    bool anyFilled = false;
    for (std::size_t position = 0; position < ReadingTrend::slotCount; ++position) {
        const ReadingTrend::Slot slot = trend.slot(position);
        if (slot.count <= 0 || !std::isfinite(slot.min) || !std::isfinite(slot.max)) {
            continue;
        }
        // After a filled slot at 100, one at 120 still joins the line and one at 121 starts a new
        // run.
        if (anyFilled && position - lastFilled > gapSlots) {
            endRun();
        }
        anyFilled = true;
        lastFilled = position;
        const double centre = (static_cast<double>(position) + 0.5) * slotWidth;
        // With slots half a pixel wide, positions 4 and 5 have centres 2.25 and 2.75 and share
        // column 2.
        const std::size_t index =
            std::min(columns - 1, static_cast<std::size_t>(std::max(0.0, std::floor(centre))));
        // Comparing with the last column is enough, because the index never falls as position
        // rises.
        if (!run.empty() && run.back().index == index) {
            run.back().low = std::min(run.back().low, slot.min);
            run.back().high = std::max(run.back().high, slot.max);
        } else {
            run.push_back({index, slot.min, slot.max});
        }
    }
    // The last run has no gap after it to end it.
    endRun();
    return chart;
}

}  // namespace quorvel
