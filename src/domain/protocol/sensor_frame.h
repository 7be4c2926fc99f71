#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "domain/protocol/sensor_frame_view.h"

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
    // Copies the borrowed payload, so that the frame may be kept.
    explicit SensorFrame(const SensorFrameView& frame)
        : SensorFrame(frame.type(), frame.flags(), frame.seq(),
                      {frame.payload().begin(), frame.payload().end()}) {}

    // Exactly one frame; throws FrameException otherwise.
    [[nodiscard]] static SensorFrame decode(std::span<const std::uint8_t> bytes) {
        return SensorFrame(SensorFrameView::decode(bytes));
    }

    // A view of this frame, valid while the frame lives unchanged. A temporary frame has none, as
    // the view would outlive it.
    operator SensorFrameView() const& noexcept { return {type_, flags_, seq_, payload_}; }
    operator SensorFrameView() const&& = delete;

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
    friend bool operator==(const SensorFrame& frame, const SensorFrameView& view) {
        return view == SensorFrameView(frame);
    }

private:
    std::uint8_t type_;
    std::uint8_t flags_;
    std::uint8_t seq_;
    std::vector<std::uint8_t> payload_;
};

std::ostream& operator<<(std::ostream& out, const SensorFrame& frame);

}  // namespace quorvel
