#pragma once

#include <memory>
#include <string_view>

#include "base/broadcast.h"
#include "base/event_loop.h"
#include "data/transport/demo_spec.h"
#include "data/transport/sensor_transport.h"

namespace quorvel {

// Creates simulated voltmeters and ammeters. They are never discovered by scanning: the
// repository makes their DiscoveredSensor with demoDeviceFor() and connects it here.
class DemoTransport final : public SensorTransport {
public:
    static constexpr auto connectDelay = std::chrono::milliseconds{260};

    explicit DemoTransport(EventLoop& loop) : loop_(loop) {}

    // "demo-voltage-3" and the like; an index below 1 is taken as 1.
    [[nodiscard]] static DiscoveredSensor demoDeviceFor(ChannelKind kind, int index);
    // Throws SensorTransportException "未知的演示设备" for an identifier of no simulated sensor.
    [[nodiscard]] static DemoSpec specFor(std::string_view id);

    // A new simulated link after 260 ms; an unknown identifier fails before the wait.
    Task<std::shared_ptr<SensorLink>> connect(DiscoveredSensor sensor) override;
    Broadcast<DiscoveredSensor>& discoveries() override { return discoveries_; }

private:
    EventLoop& loop_;
    Broadcast<DiscoveredSensor> discoveries_;
};

}  // namespace quorvel
