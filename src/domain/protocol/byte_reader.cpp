#include "domain/protocol/byte_reader.h"

#include "domain/protocol/protocol_exception.h"
#include "domain/protocol/utf8.h"

namespace quorvel {

void ByteReader::require(std::size_t n) const {
    if (remaining() < n) {
        throw ProtocolException(
            ProtocolError::badLength,
            "需要 " + std::to_string(n) + " 字节，仅剩 " + std::to_string(remaining()) + " 字节");
    }
}

std::uint8_t ByteReader::readU8() {
    require(1);
    return source_[offset_++];
}

std::uint16_t ByteReader::readU16() {
    require(2);
    const auto value = static_cast<std::uint16_t>(source_[offset_] | (source_[offset_ + 1] << 8));
    offset_ += 2;
    return value;
}

std::uint32_t ByteReader::readU32() {
    require(4);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(source_[offset_ + i]) << (8 * i);
    }
    offset_ += 4;
    return value;
}

std::int32_t ByteReader::readI32() {
    return static_cast<std::int32_t>(readU32());
}

std::int64_t ByteReader::readU64() {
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
