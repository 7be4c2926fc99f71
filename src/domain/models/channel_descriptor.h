#pragma once

#include <cstdint>
#include <string>

#include "domain/models/channel_kind.h"
#include "domain/models/measurement_unit.h"

namespace quorvel {

// One measuring channel of a sensor: what it measures, in which unit, and how raw counts scale to
// physical values (raw / 10^decimals).
struct ChannelDescriptor {
    // Bits of `flags` that the system interprets; the others are carried unchanged.
    static constexpr std::uint8_t flagZeroable = 0x04;
    static constexpr std::uint8_t flagPrimary = 0x10;

    std::uint8_t channel = 0;
    ChannelKind kind = ChannelKind::custom;
    MeasurementUnit unit = MeasurementUnit::none;
    // Digits after the decimal point, 0 to 6; also the scaling exponent.
    std::uint8_t decimals = 0;
    std::uint8_t flags = 0;
    std::int32_t rawMin = 0;
    std::int32_t rawMax = 0;
    // The smallest step, in raw counts.
    std::uint32_t resolution = 0;
    // Carried and re-encoded, not interpreted.
    std::uint16_t auxiliary = 0;
    // At most 255 bytes of UTF-8; may be empty.
    std::string name{};

    [[nodiscard]] double scale() const;
    [[nodiscard]] double rawToValue(std::int32_t raw) const { return raw / scale(); }
    [[nodiscard]] double minValue() const { return rawToValue(rawMin); }
    [[nodiscard]] double maxValue() const { return rawToValue(rawMax); }

    // Fixed-point text with exactly `decimals` digits after the point (no point for 0), rounded to
    // nearest with ties away from zero; no exponent, no grouping.
    [[nodiscard]] std::string formatValue(double value) const;

    bool operator==(const ChannelDescriptor&) const = default;
};

}  // namespace quorvel
