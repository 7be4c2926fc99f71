#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvel {

// Why the protocol layer or a sensor refused something. The value of each member is its one-byte
// wire code.
enum class ProtocolError : std::uint8_t {
    ok = 0x00,
    unknownType = 0x01,
    badLength = 0x02,
    badCrc = 0x03,
    badParam = 0x04,
    unsupported = 0x05,
    busy = 0x06,
    notReady = 0x07,
    outOfRange = 0x08,
    notPermitted = 0x09,
    storage = 0x0A,
    calibration = 0x0B,
    timeout = 0x0C,
    fragment = 0x0D,
    tooLarge = 0x0E,
    internal = 0x7F,
    unknown = 0xFF,
};

// Every member, in declaration order.
inline constexpr std::array allProtocolErrors{
    ProtocolError::ok,           ProtocolError::unknownType, ProtocolError::badLength,
    ProtocolError::badCrc,       ProtocolError::badParam,    ProtocolError::unsupported,
    ProtocolError::busy,         ProtocolError::notReady,    ProtocolError::outOfRange,
    ProtocolError::notPermitted, ProtocolError::storage,     ProtocolError::calibration,
    ProtocolError::timeout,      ProtocolError::fragment,    ProtocolError::tooLarge,
    ProtocolError::internal,     ProtocolError::unknown,
};

[[nodiscard]] constexpr std::uint8_t code(ProtocolError error) {
    return static_cast<std::uint8_t>(error);
}

// The Chinese text shown to the user, whatever the interface language.
[[nodiscard]] std::string_view label(ProtocolError error);

// The member with this wire code; `unknown` for codes that have none.
[[nodiscard]] ProtocolError protocolErrorFromCode(int code);

}  // namespace quorvel
