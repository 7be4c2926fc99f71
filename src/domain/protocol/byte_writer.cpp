/*
 * Appends integers and raw bytes to one buffer; the integer writers share littleEndian(), which
 * emits the lowest byte first.
 */
#include "domain/protocol/byte_writer.h"

#include <utility>

namespace quorvel {

void ByteWriter::littleEndian(std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        // The cast keeps the low 8 bits: 0x1234 at width 2 gives 0x34, then 0x12.
        buffer_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void ByteWriter::u8(std::int64_t value) {
    littleEndian(static_cast<std::uint64_t>(value), 1);
}

void ByteWriter::u16(std::int64_t value) {
    littleEndian(static_cast<std::uint64_t>(value), 2);
}

void ByteWriter::u32(std::int64_t value) {
    littleEndian(static_cast<std::uint64_t>(value), 4);
}

void ByteWriter::u64(std::int64_t value) {
    littleEndian(static_cast<std::uint64_t>(value), 8);
}

void ByteWriter::bytes(std::span<const std::uint8_t> bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> ByteWriter::takeBytes() {
    return std::exchange(buffer_, {});
}

}  // namespace quorvel
