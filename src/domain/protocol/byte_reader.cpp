/*
 * Holds the cursor's longer reads, which check the remaining length before the offset moves.
 */
#include "domain/protocol/byte_reader.h"

#include "domain/protocol/protocol_exception.h"
#include "domain/protocol/utf8.h"

namespace quorvel {

void ByteReader::throwTooShort(std::size_t n) const {
    throw ProtocolException(ProtocolError::badLength, "需要 " + std::to_string(n) + " 字节，仅剩 " +
                                                          std::to_string(remaining()) + " 字节");
}

std::int64_t ByteReader::readU64() {
    // Covers both halves at once, because readU32() checks only its own 4 bytes: with 6 left, the
    // first half would otherwise be consumed before the second threw.
    require(8);
    const std::uint64_t low = readU32();
    const std::uint64_t high = readU32();
    return static_cast<std::int64_t>(low | (high << 32));
}

std::span<const std::uint8_t> ByteReader::readBytes(std::size_t n) {
    require(n);
    const auto bytes = source_.subspan(offset_, n);
    offset_ += n;
    return bytes;
}

std::string ByteReader::readUtf8(std::size_t n) {
    return decodeUtf8(readBytes(n));
}

std::span<const std::uint8_t> ByteReader::readRemaining() {
    return readBytes(remaining());
}

}  // namespace quorvel
