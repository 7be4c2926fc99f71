#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

// A channel's last minute in 100 ms slots, each keeping the minimum, maximum, sum and count of the
// readings that fell into it: the minimum, maximum and mean stay exact at any rate while memory
// stays bounded. The window ends at the latest reading, so a line whose readings stopped holds
// still; slots without readings are gaps.
class ReadingTrend {
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::chrono::milliseconds slotLength{100};
    static constexpr std::size_t slotCount = 600;

    struct Slot {
        std::int64_t count = 0;
        double min = 0;
        double max = 0;
        double sum = 0;
    };

    // The window's extremes since the last reset of the minimum and maximum, and its mean over
    // every reading. Each is absent while nothing counts towards it.
    struct Summary {
        std::optional<double> min;
        std::optional<double> max;
        std::optional<double> mean;

        bool operator==(const Summary&) const = default;
    };

    void add(double value, Clock::time_point at);
    // Forgets every reading.
    void clear();
    // Restarts the minimum and maximum from the next reading; the line and the mean keep theirs.
    void resetMinMax();

    [[nodiscard]] bool empty() const { return !latestSlot_.has_value(); }
    // The number of the latest reading's slot, counted from the clock's epoch.
    [[nodiscard]] std::optional<std::int64_t> latestSlot() const { return latestSlot_; }
    // The window's slot at `position`, 0 the oldest and slotCount - 1 the latest reading's; a slot
    // without readings has count 0.
    [[nodiscard]] Slot slot(std::size_t position) const;
    [[nodiscard]] Summary summary() const;

private:
    struct Entry {
        std::int64_t index = -1;
        Slot slot;
        // Only readings after the last reset.
        double heldMin = 0;
        double heldMax = 0;
        bool held = false;
    };

    [[nodiscard]] const Entry* entryAt(std::size_t position) const;

    // A ring indexed by slot number modulo slotCount; an entry whose index is not the one asked
    // for is stale. Allocated with the first reading.
    std::vector<Entry> entries_;
    std::optional<std::int64_t> latestSlot_;
};

}  // namespace quorvel
