/*
 * Splits a message into consecutive chunks that share one type and seq, marking the first and last
 * by flags. The chunks carry no index, so the receiver depends on their order.
 */
#include "domain/protocol/frame_codec.h"

#include <algorithm>

namespace quorvel {

std::vector<SensorFrame> FrameCodec::fragment(int maxPayload, std::span<const std::uint8_t> payload,
                                              std::uint8_t seq, std::uint8_t type, bool response) {
    // The lower bound of 1 also keeps the division and the loop step below from being zero.
    const auto chunkSize = static_cast<std::size_t>(
        std::clamp(maxPayload, 1, static_cast<int>(SensorFrame::maxPayloadLength)));
    const std::uint8_t baseFlags = response ? SensorFrame::flagResponse : 0;
    // The loop would not run for an empty payload, and the message would yield no frame.
    if (payload.empty()) {
        return {
            SensorFrame(type, baseFlags | SensorFrame::flagStart | SensorFrame::flagEnd, seq, {})};
    }
    std::vector<SensorFrame> frames;
    // Rounds up: 500 bytes in chunks of 236 need 3 frames (236, 236 and 28).
    frames.reserve((payload.size() + chunkSize - 1) / chunkSize);
    for (std::size_t offset = 0; offset < payload.size(); offset += chunkSize) {
        const auto chunk = payload.subspan(offset, std::min(chunkSize, payload.size() - offset));
        std::uint8_t flags = baseFlags;
        if (offset == 0) {
            flags |= SensorFrame::flagStart;
        }
        if (offset + chunk.size() == payload.size()) {
            flags |= SensorFrame::flagEnd;
        }
        frames.emplace_back(type, flags, seq,
                            std::vector<std::uint8_t>(chunk.begin(), chunk.end()));
    }
    return frames;
}

}  // namespace quorvel
