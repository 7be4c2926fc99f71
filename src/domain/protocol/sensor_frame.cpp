/*
 * Serialises a frame into its wire bytes and prints it for logs, leaving the text format to
 * SensorFrameView so that frames and views read alike.
 */
#include "domain/protocol/sensor_frame.h"

#include <algorithm>
#include <ostream>

#include "domain/protocol/crc16_ccitt_false.h"
#include "domain/protocol/protocol_exception.h"

namespace quorvel {

std::vector<std::uint8_t> SensorFrame::encode() const {
    // A reassembled message can be longer than one frame allows. Refusing it here also keeps the
    // size within the one-byte length field.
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
    // Skips the magic byte and stops before the CRC itself. With 3 payload bytes crcOffset is 9:
    // the CRC covers bytes 1 to 8 and lands in bytes 9 and 10.
    const std::uint16_t crc = crc16CcittFalse(std::span(bytes).subspan(1, crcOffset - 1));
    bytes[crcOffset] = static_cast<std::uint8_t>(crc);
    bytes[crcOffset + 1] = static_cast<std::uint8_t>(crc >> 8);
    return bytes;
}

std::string SensorFrame::toString() const {
    return SensorFrameView(*this).toString();
}

std::ostream& operator<<(std::ostream& out, const SensorFrame& frame) {
    return out << frame.toString();
}

}  // namespace quorvel
