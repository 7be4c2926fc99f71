#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quorvel {

// A cursor over a message body that refuses to read past its end. Integers are little-endian.
// The reader neither copies nor modifies its source, which must outlive it.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> source) : source_(source) {}

    [[nodiscard]] std::size_t offset() const noexcept { return offset_; }
    [[nodiscard]] std::size_t remaining() const noexcept { return source_.size() - offset_; }

    // Throws a `badLength` ProtocolException unless `n` bytes remain. Every read checks this
    // first, so a failed read consumes nothing.
    void require(std::size_t n) const {
        if (remaining() < n) {
            throwTooShort(n);
        }
    }

    // The small reads are inline: a measurement is decoded from a handful of them.
    std::uint8_t readU8() {
        require(1);
        return source_[offset_++];
    }
    std::uint16_t readU16() {
        require(2);
        const auto value =
            static_cast<std::uint16_t>(source_[offset_] | (source_[offset_ + 1] << 8));
        offset_ += 2;
        return value;
    }
    std::uint32_t readU32() {
        require(4);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(source_[offset_ + i]) << (8 * i);
        }
        offset_ += 4;
        return value;
    }
    std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
    // Two's complement: a top bit set reads as a negative value.
    std::int64_t readU64();
    // A view into the source, valid as long as the source is.
    std::span<const std::uint8_t> readBytes(std::size_t n);
    // Never fails on malformed UTF-8: invalid sequences become U+FFFD.
    std::string readUtf8(std::size_t n);
    std::span<const std::uint8_t> readRemaining();

private:
    [[noreturn]] void throwTooShort(std::size_t n) const;

    std::span<const std::uint8_t> source_;
    std::size_t offset_ = 0;
};

}  // namespace quorvel
