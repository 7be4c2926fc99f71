#pragma once

#include <memory>

#include "base/broadcast.h"
#include "base/event_loop.h"
#include "data/transport/demo_sensor.h"
#include "data/transport/demo_spec.h"
#include "data/transport/sensor_link.h"

namespace quorvel {

// The link to one in-process simulated sensor. It behaves like a real sensor at the byte level;
// the session can tell it apart only by its frame payload limit of 12. Its streams deliver
// synchronously, inside the call that causes the event, so an answer reaches the session before
// writeControl() completes.
class DemoLink final : public SensorLink {
public:
    static constexpr int framePayloadLimit = 12;

    DemoLink(EventLoop& loop, DemoSpec spec);
    ~DemoLink() override;

    [[nodiscard]] int maxFramePayload() const override { return framePayloadLimit; }
    Broadcast<Bytes>& measurementStream() override { return measurement_; }
    Broadcast<Bytes>& controlStream() override { return control_; }
    Broadcast<bool>& connectionStream() override { return connection_; }

    // Emits true and sends the device information 240 ms later; only the first call acts.
    Task<void> subscribe() override;
    // Throws the codec's exception for bytes that are no frame or a request too short for its
    // fields; ignored once disposed.
    Task<void> writeControl(Bytes frame) override;
    Task<void> dispose() override;

    [[nodiscard]] const DemoSensor& device() const noexcept { return *device_; }

private:
    Broadcast<Bytes> measurement_;
    Broadcast<Bytes> control_;
    Broadcast<bool> connection_;
    std::shared_ptr<DemoSensor> device_;
    bool disposed_ = false;
};

}  // namespace quorvel
