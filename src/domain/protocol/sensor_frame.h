#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace quorvel {

// One frame of the sensor protocol: magic 0xA5, version, type, flags, seq, payload length, the
// payload and a CRC-16/CCITT-FALSE over everything after the magic byte, low byte first.
class SensorFrame {
public:
    static constexpr std::uint8_t frameMagic = 0xA5;
    static constexpr std::uint8_t protocolVersion = 1;
    static constexpr std::size_t maxPayloadLength = 236;
    static constexpr std::size_t headerLength = 6;
    static constexpr std::size_t overheadLength = headerLength + 2;

    static constexpr std::uint8_t flagResponse = 0x01;
    static constexpr std::uint8_t flagError = 0x02;
    static constexpr std::uint8_t flagStart = 0x04;
    static constexpr std::uint8_t flagEnd = 0x08;

    // The payload may exceed one frame's limit when the frame holds a reassembled message; such a
    // frame refuses to encode.
    SensorFrame(std::uint8_t type, std::uint8_t flags, std::uint8_t seq,
                std::vector<std::uint8_t> payload)
        : type_(type), flags_(flags), seq_(seq), payload_(std::move(payload)) {}

    // Exactly one frame; throws FrameException otherwise.
    [[nodiscard]] static SensorFrame decode(std::span<const std::uint8_t> bytes);

    [[nodiscard]] std::uint8_t type() const noexcept { return type_; }
    [[nodiscard]] std::uint8_t flags() const noexcept { return flags_; }
    [[nodiscard]] std::uint8_t seq() const noexcept { return seq_; }
    [[nodiscard]] std::span<const std::uint8_t> payload() const noexcept { return payload_; }
    [[nodiscard]] bool isSingle() const noexcept {
        return (flags_ & (flagStart | flagEnd)) == (flagStart | flagEnd);
    }

    // Throws a `tooLarge` ProtocolException for a payload above maxPayloadLength.
    [[nodiscard]] std::vector<std::uint8_t> encode() const;

    // "SensorFrame(type: 0x02, flags: 0x0c, seq: 0, len: 0)", for logs.
    [[nodiscard]] std::string toString() const;

    bool operator==(const SensorFrame&) const = default;

private:
    std::uint8_t type_;
    std::uint8_t flags_;
    std::uint8_t seq_;
    std::vector<std::uint8_t> payload_;
};

std::ostream& operator<<(std::ostream& out, const SensorFrame& frame);

}  // namespace quorvel
