#include "domain/protocol/crc16_ccitt_false.h"

#include <array>

namespace quorvel {
namespace {

// The bitwise algorithm run once per possible top byte, so that the hot loop takes one table
// lookup per byte instead of eight shifts.
constexpr std::array<std::uint16_t, 256> crcTable = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned top = 0; top < 256; ++top) {
        unsigned crc = top << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000U) != 0 ? ((crc << 1) ^ 0x1021U) & 0xFFFFU : (crc << 1) & 0xFFFFU;
        }
        table[top] = static_cast<std::uint16_t>(crc);
    }
    return table;
}();

}  // namespace

std::uint16_t crc16CcittFalse(std::span<const std::uint8_t> bytes) {
    std::uint16_t crc = 0xFFFF;
    for (const std::uint8_t byte : bytes) {
        crc = static_cast<std::uint16_t>((crc << 8) ^ crcTable[(crc >> 8) ^ byte]);
    }
    return crc;
}

}  // namespace quorvel
