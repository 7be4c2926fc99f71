#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "domain/models/reading_trend.h"
#include "ui/logic/chart_axis.h"

namespace quorvel {

// Where a channel's last minute goes in a plot rectangle: the line, thinned to what the pixels can
// show, and the axes with their ticks. The time axis counts seconds before the latest reading, the
// oldest at the left edge.
struct TrendChart {
    struct Area {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
    };
    struct Point {
        double x = 0;
        double y = 0;

        bool operator==(const Point&) const = default;
    };

    // Pixels between ticks that keep their labels apart.
    static constexpr double timeTickSpacing = 70;
    static constexpr double valueTickSpacing = 36;
    // A pause longer than this between readings breaks the line: any slower stream than the
    // slowest a sensor sends (1 a second) would otherwise read as a gap at every reading.
    static constexpr std::size_t gapSlots = 20;
    static constexpr double windowSeconds =
        static_cast<double>(ReadingTrend::slotCount) *
        std::chrono::duration<double>(ReadingTrend::slotLength).count();

    Area area;
    // The line's runs, each a polyline in pixels: per pixel column the lowest and the highest
    // reading of the slots in it, the one nearer the previous point first. A run of one point is a
    // lone reading.
    std::vector<std::vector<Point>> runs;
    ChartAxis value;
    // Seconds before the latest reading, 0 … windowSeconds; labels show them as negative numbers.
    std::vector<double> timeTicks;

    [[nodiscard]] static TrendChart layout(const ReadingTrend& trend, const Area& area);
    // The value axis alone, as layout() makes it for a plot `height` high.
    [[nodiscard]] static ChartAxis valueAxisFor(const ReadingTrend& trend, double height);

    [[nodiscard]] double xOfSecondsAgo(double seconds) const;
    [[nodiscard]] double yOf(double value) const;
};

}  // namespace quorvel
