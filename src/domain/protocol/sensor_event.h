#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// Something a device reports on its own on the control channel.
struct SensorEvent {
    std::uint8_t code = 0;

    // The Chinese display text; "设备事件 0x" and two lowercase hex digits for codes without one.
    [[nodiscard]] std::string label() const;

    bool operator==(const SensorEvent&) const = default;
};

}  // namespace quorvel
