#include "domain/protocol/sensor_frame.h"

#include <algorithm>
#include <ostream>

#include "domain/protocol/crc16_ccitt_false.h"
#include "domain/protocol/frame_exception.h"
#include "domain/protocol/hex_format.h"
#include "domain/protocol/protocol_exception.h"

namespace quorvel {

SensorFrame SensorFrame::decode(std::span<const std::uint8_t> bytes) {
    // The order of the checks decides which message a broken frame reports.
    if (bytes.size() < overheadLength) {
        throw FrameException("帧长度不足 8 字节");
    }
    if (bytes[0] != frameMagic) {
        throw FrameException("帧起始字节不是 0xA5");
    }
    if (bytes[1] != protocolVersion) {
        throw FrameException("不支持的协议版本 0x" + hexDigits(bytes[1], 1));
    }
    const std::size_t length = bytes[5];
    if (length > maxPayloadLength) {
        throw FrameException("帧负载声明过大：" + std::to_string(length));
    }
    if (bytes.size() != length + overheadLength) {
        throw FrameException("帧长度不一致：声明 " + std::to_string(length) + " 字节负载，实际 " +
                             std::to_string(bytes.size()) + " 字节");
    }
    const std::size_t crcOffset = headerLength + length;
    const auto received =
        static_cast<std::uint16_t>(bytes[crcOffset] | (bytes[crcOffset + 1] << 8));
    if (received != crc16CcittFalse(bytes.subspan(1, crcOffset - 1))) {
        throw FrameException("CRC 校验失败");
    }
    const auto payload = bytes.subspan(headerLength, length);
    return {bytes[2], bytes[3], bytes[4], {payload.begin(), payload.end()}};
}

std::vector<std::uint8_t> SensorFrame::encode() const {
    if (payload_.size() > maxPayloadLength) {
        throw ProtocolException(ProtocolError::tooLarge, "单帧负载不能超过 236 字节");
    }
    const std::size_t crcOffset = headerLength + payload_.size();
    std::vector<std::uint8_t> bytes(crcOffset + 2);
    bytes[0] = frameMagic;
    bytes[1] = protocolVersion;
    bytes[2] = type_;
    bytes[3] = flags_;
    bytes[4] = seq_;
    bytes[5] = static_cast<std::uint8_t>(payload_.size());
    std::ranges::copy(payload_, bytes.begin() + headerLength);
    const std::uint16_t crc = crc16CcittFalse(std::span(bytes).subspan(1, crcOffset - 1));
    bytes[crcOffset] = static_cast<std::uint8_t>(crc);
    bytes[crcOffset + 1] = static_cast<std::uint8_t>(crc >> 8);
    return bytes;
}

std::string SensorFrame::toString() const {
    return "SensorFrame(type: 0x" + hexDigits(type_, 2) + ", flags: 0x" + hexDigits(flags_, 2) +
           ", seq: " + std::to_string(seq_) + ", len: " + std::to_string(payload_.size()) + ")";
}

std::ostream& operator<<(std::ostream& out, const SensorFrame& frame) {
    return out << frame.toString();
}

}  // namespace quorvel
