#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorvel {

// An appending builder for message bodies. Integers are written little-endian and truncated to
// their width: higher bits are dropped and negative values wrap to two's complement, so signed
// fields use the unsigned writers. The writer never fails.
class ByteWriter {
public:
    void u8(std::int64_t value);
    void u16(std::int64_t value);
    void u32(std::int64_t value);
    void u64(std::int64_t value);
    void bytes(std::span<const std::uint8_t> bytes);

    // Everything written so far; the writer is empty afterwards.
    [[nodiscard]] std::vector<std::uint8_t> takeBytes();

private:
    void littleEndian(std::uint64_t value, int width);

    std::vector<std::uint8_t> buffer_;
};

}  // namespace quorvel
