#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvel {

// The quantity a channel measures. The value of each member is its one-byte identifier.
enum class ChannelKind : std::uint8_t {
    voltage = 1,
    current = 2,
    resistance = 3,
    power = 4,
    temperature = 5,
    frequency = 6,
    dutyCycle = 7,
    energy = 8,
    force = 9,
    weight = 10,
    pressure = 11,
    humidity = 12,
    illuminance = 13,
    ph = 14,
    strain = 15,
    custom = 255,
};

// Every member, in declaration order.
inline constexpr std::array allChannelKinds{
    ChannelKind::voltage,     ChannelKind::current,     ChannelKind::resistance,
    ChannelKind::power,       ChannelKind::temperature, ChannelKind::frequency,
    ChannelKind::dutyCycle,   ChannelKind::energy,      ChannelKind::force,
    ChannelKind::weight,      ChannelKind::pressure,    ChannelKind::humidity,
    ChannelKind::illuminance, ChannelKind::ph,          ChannelKind::strain,
    ChannelKind::custom,
};

[[nodiscard]] constexpr std::uint8_t id(ChannelKind kind) {
    return static_cast<std::uint8_t>(kind);
}

// The Chinese default name a channel of this kind carries when the device gives none. It is
// the same in both interface languages, so screens never show it as is: they show
// channelKindName() (l10n/display_texts.h).
[[nodiscard]] std::string_view label(ChannelKind kind);

// The member with this identifier; `custom` for identifiers that have none.
[[nodiscard]] ChannelKind channelKindFromId(int id);

}  // namespace quorvel
