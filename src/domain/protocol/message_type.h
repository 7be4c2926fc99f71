#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// The one-byte message type codes of the sensor protocol.
struct MessageType {
    MessageType() = delete;

    static constexpr std::uint8_t info = 0x02;
    static constexpr std::uint8_t measurement = 0x10;
    static constexpr std::uint8_t measurementBatch = 0x11;
    static constexpr std::uint8_t setStream = 0x20;
    static constexpr std::uint8_t setConfig = 0x30;
    static constexpr std::uint8_t calibrate = 0x40;
    static constexpr std::uint8_t zero = 0x50;
    static constexpr std::uint8_t timeSync = 0x60;
    static constexpr std::uint8_t identify = 0x70;
    static constexpr std::uint8_t ping = 0x7D;
    static constexpr std::uint8_t nack = 0x7F;
    static constexpr std::uint8_t event = 0x80;
    static constexpr std::uint8_t log = 0xF0;

    // The name used in logs and error texts ("SET_STREAM"); "0x" and two lowercase hex digits
    // for a code without a name.
    [[nodiscard]] static std::string label(std::uint8_t code);
};

}  // namespace quorvel
