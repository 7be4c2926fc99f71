#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "domain/models/channel_descriptor.h"
#include "domain/models/reading_sample.h"
#include "domain/models/reading_trend.h"
#include "domain/protocol/measurement.h"

namespace quorvel {

// The latest reading of one channel, converted to its physical value, with a capped history and
// the last minute's trend.
// Until the first reading `updatedAt` is absent and the value means nothing.
class ChannelReading {
public:
    static constexpr std::size_t maxHistory = 600;
    static constexpr std::uint8_t abnormalStatusMask =
        Measurement::statusOverRange | Measurement::statusUnderRange |
        Measurement::statusHardwareFault | Measurement::statusOverload |
        Measurement::statusReversedPolarity;

    explicit ChannelReading(ChannelDescriptor descriptor) : descriptor_(std::move(descriptor)) {}

    // Takes the measurement as this channel's latest reading; the caller routes measurements by
    // channel.
    void add(const Measurement& measurement);
    // Forgets the history and the trend and keeps the latest reading.
    void clearHistory() {
        history_.clear();
        trend_.clear();
    }
    void resetTrendMinMax() { trend_.resetMinMax(); }

    [[nodiscard]] const ChannelDescriptor& descriptor() const noexcept { return descriptor_; }
    [[nodiscard]] const std::deque<ReadingSample>& history() const noexcept { return history_; }
    [[nodiscard]] const ReadingTrend& trend() const noexcept { return trend_; }
    [[nodiscard]] std::int32_t raw() const noexcept { return raw_; }
    [[nodiscard]] double value() const noexcept { return value_; }
    [[nodiscard]] std::uint8_t status() const noexcept { return status_; }
    [[nodiscard]] const std::optional<std::chrono::system_clock::time_point>& updatedAt()
        const noexcept {
        return updatedAt_;
    }

    [[nodiscard]] bool isAbnormal() const noexcept { return (status_ & abnormalStatusMask) != 0; }
    // The value with exactly the channel's number of decimals.
    [[nodiscard]] std::string formattedValue() const { return descriptor_.formatValue(value_); }

private:
    ChannelDescriptor descriptor_;
    std::deque<ReadingSample> history_;
    ReadingTrend trend_;
    std::int32_t raw_ = 0;
    double value_ = 0.0;
    std::uint8_t status_ = 0;
    std::optional<std::chrono::system_clock::time_point> updatedAt_;
};

}  // namespace quorvel
