#pragma once

#include <cstdint>
#include <vector>

#include "base/broadcast.h"
#include "base/task.h"

namespace quorvel {

// One connected device as a carrier of bytes. A link knows no messages: it sends encoded control
// frames, delivers what arrives on the control and measurement channels (in any chunking) and
// reports connection changes. Framing, reassembly and request matching belong to the session.
//
// Consumers listen to the three streams first, then call subscribe() once, then exchange frames;
// answers may arrive before writeControl() completes, even inside the call. dispose() is
// idempotent: it stops the link, swallows the carrier's errors and closes the streams.
class SensorLink {
public:
    using Bytes = std::vector<std::uint8_t>;

    SensorLink() = default;
    SensorLink(const SensorLink&) = delete;
    SensorLink& operator=(const SensorLink&) = delete;
    virtual ~SensorLink() = default;

    // The largest payload one frame may carry on this link; fixed for its life.
    [[nodiscard]] virtual int maxFramePayload() const = 0;

    virtual Broadcast<Bytes>& measurementStream() = 0;
    virtual Broadcast<Bytes>& controlStream() = 0;
    // true while the link is usable, false when it is lost or disposed.
    virtual Broadcast<bool>& connectionStream() = 0;

    // Enables the inbound notifications.
    virtual Task<void> subscribe() = 0;
    // Sends exactly one encoded frame on the control channel.
    virtual Task<void> writeControl(Bytes frame) = 0;
    virtual Task<void> dispose() = 0;
};

}  // namespace quorvel
