#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace quorvel {

// A received frame whose payload is borrowed, so that the receiving path copies no payload. The
// payload points into bytes that belong to whoever handed the view out, and is valid only as long
// as that owner says (the stream parser and the reassembler: until their next add() or reset()).
// Whatever keeps a frame beyond that copies it into a SensorFrame.
class SensorFrameView {
public:
    SensorFrameView(std::uint8_t type, std::uint8_t flags, std::uint8_t seq,
                    std::span<const std::uint8_t> payload) noexcept
        : type_(type), flags_(flags), seq_(seq), payload_(payload) {}

    // Exactly one frame, its payload pointing into `bytes`; throws FrameException otherwise.
    [[nodiscard]] static SensorFrameView decode(std::span<const std::uint8_t> bytes);

    [[nodiscard]] std::uint8_t type() const noexcept { return type_; }
    [[nodiscard]] std::uint8_t flags() const noexcept { return flags_; }
    [[nodiscard]] std::uint8_t seq() const noexcept { return seq_; }
    [[nodiscard]] std::span<const std::uint8_t> payload() const noexcept { return payload_; }
    [[nodiscard]] bool isSingle() const noexcept;

    // "SensorFrame(type: 0x02, flags: 0x0c, seq: 0, len: 0)", for logs.
    [[nodiscard]] std::string toString() const;

    // Equal when the fields and the payloads' bytes are.
    friend bool operator==(const SensorFrameView& a, const SensorFrameView& b) {
        return a.type_ == b.type_ && a.flags_ == b.flags_ && a.seq_ == b.seq_ &&
               std::ranges::equal(a.payload_, b.payload_);
    }

private:
    std::uint8_t type_;
    std::uint8_t flags_;
    std::uint8_t seq_;
    std::span<const std::uint8_t> payload_;
};

std::ostream& operator<<(std::ostream& out, const SensorFrameView& frame);

}  // namespace quorvel
