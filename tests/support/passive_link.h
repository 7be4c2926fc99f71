#pragma once

#include "base/broadcast.h"
#include "base/task.h"
#include "data/transport/sensor_link.h"

namespace quorvel {

// A link that sends nothing by itself and accepts every command: the caller emits on its streams
// what the sensor would send.
class PassiveLink final : public SensorLink {
public:
    [[nodiscard]] int maxFramePayload() const override { return 236; }
    Broadcast<Bytes>& measurementStream() override { return measurement; }
    Broadcast<Bytes>& controlStream() override { return control; }
    Broadcast<bool>& connectionStream() override { return connection; }
    Task<void> subscribe() override { co_return; }
    Task<void> writeControl(Bytes) override { co_return; }
    Task<void> dispose() override { co_return; }

    Broadcast<Bytes> measurement;
    Broadcast<Bytes> control;
    Broadcast<bool> connection;
};

}  // namespace quorvel
