#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/event_loop.h"
#include "domain/protocol/sensor_frame_view.h"

namespace quorvel {

// Joins the fragments of one message back into one frame. One message is collected at a time; it
// is abandoned when it grows past maxMessageLength, when another message starts, or when a frame
// arrives more than assemblyTimeout after its first fragment. Refused fragments and abandoned
// messages are only counted: nothing here fails.
class FrameReassembler {
public:
    static constexpr std::size_t maxMessageLength = 1024;
    static constexpr std::chrono::seconds assemblyTimeout{2};

    // Takes the time of arrival of each frame from `loop`, which must outlive the reassembler.
    explicit FrameReassembler(const EventLoop& loop) : loop_(loop) {}

    // The whole message once `frame` completes one; nothing while a message is being collected
    // or when `frame` is refused. A single frame comes back unchanged, with the payload it
    // borrows. A reassembled one comes back with its start and end flags cleared and its payload
    // in the reassembler, valid until the next add() or reset(): copy it into a SensorFrame to
    // keep it longer.
    [[nodiscard]] std::optional<SensorFrameView> add(const SensorFrameView& frame);

    // Drops the message being collected without counting it.
    void reset() {
        assembly_.reset();
        buffer_.clear();
    }

    // Fragments refused: no message being collected, not matching it, or arriving after it
    // expired without a start flag.
    [[nodiscard]] std::uint64_t droppedFrames() const noexcept { return droppedFrames_; }
    // Messages abandoned: expired, superseded or grown past the limit.
    [[nodiscard]] std::uint64_t discardedAssemblies() const noexcept {
        return discardedAssemblies_;
    }
    [[nodiscard]] bool isAssembling() const noexcept { return assembly_.has_value(); }
    [[nodiscard]] std::size_t bufferedBytes() const noexcept {
        return assembly_ ? buffer_.size() : 0;
    }

private:
    struct Assembly {
        std::uint8_t type;
        std::uint8_t seq;
        std::uint8_t flags;
        EventLoop::Clock::time_point startedAt;
    };

    void abandon();

    const EventLoop& loop_;
    std::optional<Assembly> assembly_;
    // The payload of the message being collected or last completed; one buffer for every message
    // so that its capacity is reused.
    std::vector<std::uint8_t> buffer_;
    std::uint64_t droppedFrames_ = 0;
    std::uint64_t discardedAssemblies_ = 0;
};

}  // namespace quorvel
