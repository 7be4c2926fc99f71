#include "domain/protocol/frame_channel_splitter.h"

#include "domain/protocol/crc16_ccitt_false.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/sensor_frame.h"

namespace quorvel {

namespace {

// The frame as it came, written again from its fields: the parser keeps only views.
void appendEncoded(std::vector<std::uint8_t>& out, const SensorFrameView& frame) {
    const auto payload = frame.payload();
    const std::size_t start = out.size();
    out.push_back(SensorFrame::frameMagic);
    out.push_back(SensorFrame::protocolVersion);
    out.push_back(frame.type());
    out.push_back(frame.flags());
    out.push_back(frame.seq());
    out.push_back(static_cast<std::uint8_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    const std::uint16_t crc =
        crc16CcittFalse(std::span<const std::uint8_t>(out).subspan(start + 1));
    out.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    out.push_back(static_cast<std::uint8_t>(crc >> 8));
}

}  // namespace

bool FrameChannelSplitter::isMeasurementType(std::uint8_t type) noexcept {
    return type == MessageType::measurement || type == MessageType::measurementBatch;
}

FrameChannelSplitter::Split FrameChannelSplitter::add(std::span<const std::uint8_t> bytes) {
    control_.clear();
    measurement_.clear();
    for (const auto& frame : parser_.add(bytes)) {
        appendEncoded(isMeasurementType(frame.type()) ? measurement_ : control_, frame);
    }
    return {control_, measurement_};
}

}  // namespace quorvel
