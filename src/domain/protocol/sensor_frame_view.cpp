/*
 * Checks that a byte span holds exactly one sensor frame and exposes its fields without copying
 * the payload. Decoding tests the minimum size first, then the start byte, version and declared
 * length, and last the checksum, so each index it reads is covered by an earlier size check. The
 * resulting view can be asked about its flags or formatted as text.
 */
#include "domain/protocol/sensor_frame_view.h"

#include <ostream>

#include "domain/protocol/crc16_ccitt_false.h"
#include "domain/protocol/frame_exception.h"
#include "domain/protocol/hex_format.h"
#include "domain/protocol/sensor_frame.h"

namespace quorvel {

SensorFrameView SensorFrameView::decode(std::span<const std::uint8_t> bytes) {
    using Frame = SensorFrame;
    // The order of the checks decides which message a broken frame reports.
    if (bytes.size() < Frame::overheadLength) {
        throw FrameException("帧长度不足 8 字节");
    }
    if (bytes[0] != Frame::frameMagic) {
        throw FrameException("帧起始字节不是 0xA5");
    }
    if (bytes[1] != Frame::protocolVersion) {
        throw FrameException("不支持的协议版本 0x" + hexDigits(bytes[1], 1));
    }
    const std::size_t length = bytes[5];
    if (length > Frame::maxPayloadLength) {
        throw FrameException("帧负载声明过大：" + std::to_string(length));
    }
    // An exact match also refuses trailing bytes, so the caller must cut the stream into frames
    // beforehand.
    if (bytes.size() != length + Frame::overheadLength) {
        throw FrameException("帧长度不一致：声明 " + std::to_string(length) + " 字节负载，实际 " +
                             std::to_string(bytes.size()) + " 字节");
    }
    const std::size_t crcOffset = Frame::headerLength + length;
    // The checksum is stored low byte first: trailing bytes 0x34 0x12 give 0x1234.
    const auto received =
        static_cast<std::uint16_t>(bytes[crcOffset] | (bytes[crcOffset + 1] << 8));
    // The start byte is left out of the checksum, which ends with the payload.
    if (received != crc16CcittFalse(bytes.subspan(1, crcOffset - 1))) {
        throw FrameException("CRC 校验失败");
    }
    return {bytes[2], bytes[3], bytes[4], bytes.subspan(Frame::headerLength, length)};
}

bool SensorFrameView::isSingle() const noexcept {
    // Both bits must be set; one alone gives false.
    constexpr std::uint8_t startAndEnd = SensorFrame::flagStart | SensorFrame::flagEnd;
    return (flags_ & startAndEnd) == startAndEnd;
}

std::string SensorFrameView::toString() const {
    return "SensorFrame(type: 0x" + hexDigits(type_, 2) + ", flags: 0x" + hexDigits(flags_, 2) +
           ", seq: " + std::to_string(seq_) + ", len: " + std::to_string(payload_.size()) + ")";
}

std::ostream& operator<<(std::ostream& out, const SensorFrameView& frame) {
    return out << frame.toString();
}

}  // namespace quorvel
