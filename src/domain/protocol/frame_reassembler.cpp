/*
 * Joins frames back into messages, one assembly at a time. A start frame opens an assembly,
 * matching frames append to buffer_, and the end flag completes it; a single-frame message passes
 * straight through but still ends any open assembly. A frame that does not match is dropped and
 * leaves the open assembly in place.
 */
#include "domain/protocol/frame_reassembler.h"

#include "domain/protocol/sensor_frame.h"

namespace quorvel {
namespace {

constexpr std::uint8_t startAndEnd = SensorFrame::flagStart | SensorFrame::flagEnd;

// These two flags differ between the frames of one message, so they are removed before flags are
// compared.
std::uint8_t withoutStartAndEnd(std::uint8_t flags) {
    return static_cast<std::uint8_t>(flags & ~startAndEnd);
}

}  // namespace

void FrameReassembler::abandon() {
    if (assembly_) {
        assembly_.reset();
        ++discardedAssemblies_;
    }
}

std::optional<SensorFrameView> FrameReassembler::add(const SensorFrameView& frame) {
    const auto now = loop_.now();
    const bool hasStart = (frame.flags() & SensorFrame::flagStart) != 0;

    // Expiry is checked only when a frame arrives; there is no timer. Age is counted in whole
    // microseconds.
    if (assembly_ && std::chrono::duration_cast<std::chrono::microseconds>(
                         now - assembly_->startedAt) > assemblyTimeout) {
        abandon();
        if (!hasStart) {
            ++droppedFrames_;
            return std::nullopt;
        }
    }

    if (frame.isSingle()) {
        abandon();
        return frame;
    }

    if (hasStart) {
        abandon();
        const auto payload = frame.payload();
        // The timeout runs from this frame; later ones do not renew it.
        assembly_ = Assembly{frame.type(), frame.seq(), withoutStartAndEnd(frame.flags()), now};
        buffer_.assign(payload.begin(), payload.end());
        if (buffer_.size() > maxMessageLength) {
            abandon();
        }
        return std::nullopt;
    }

    if (!assembly_ || frame.type() != assembly_->type || frame.seq() != assembly_->seq ||
        withoutStartAndEnd(frame.flags()) != assembly_->flags) {
        ++droppedFrames_;
        return std::nullopt;
    }

    const auto payload = frame.payload();
    buffer_.insert(buffer_.end(), payload.begin(), payload.end());
    if (buffer_.size() > maxMessageLength) {
        abandon();
        return std::nullopt;
    }
    if ((frame.flags() & SensorFrame::flagEnd) == 0) {
        return std::nullopt;
    }
    const SensorFrameView message(assembly_->type, assembly_->flags, assembly_->seq, buffer_);
    // Only the assembly state is cleared: buffer_ keeps the bytes the message was built from until
    // the next multi-frame start overwrites them.
    assembly_.reset();
    return message;
}

}  // namespace quorvel
