#include "domain/protocol/frame_stream_parser.h"

#include <algorithm>

#include "domain/protocol/frame_exception.h"
#include "domain/protocol/sensor_frame.h"

namespace quorvel {

std::span<const SensorFrameView> FrameStreamParser::add(std::span<const std::uint8_t> bytes) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(consumed_));
    consumed_ = 0;
    frames_.clear();
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    const std::span<const std::uint8_t> buffered(buffer_);
    std::size_t position = 0;
    while (buffered.size() - position >= SensorFrame::headerLength) {
        if (buffered[position] != SensorFrame::frameMagic) {
            // Skip to the next magic byte at once, but never into the last five bytes: those wait
            // for more input as a possible header.
            const auto last = buffered.end() - (SensorFrame::headerLength - 1);
            const auto next = std::find(buffered.begin() + static_cast<std::ptrdiff_t>(position),
                                        last, SensorFrame::frameMagic);
            const auto nextPosition = static_cast<std::size_t>(next - buffered.begin());
            discardedBytes_ += nextPosition - position;
            position = nextPosition;
            continue;
        }
        const std::size_t length = buffered[position + 5];
        if (length > SensorFrame::maxPayloadLength) {
            ++discardedBytes_;
            ++position;
            continue;
        }
        const std::size_t frameLength = length + SensorFrame::overheadLength;
        if (buffered.size() - position < frameLength) {
            break;
        }
        try {
            frames_.push_back(SensorFrameView::decode(buffered.subspan(position, frameLength)));
        } catch (const FrameException&) {
            // Only the version or the CRC can be wrong here; the whole candidate goes, and
            // scanning resumes after it.
            discardedBytes_ += frameLength;
        }
        position += frameLength;
    }
    consumed_ = position;
    if (bufferedBytes() > maxBufferedBytes) {
        discardedBytes_ += bufferedBytes();
        consumed_ = buffer_.size();
    }
    return frames_;
}

}  // namespace quorvel
