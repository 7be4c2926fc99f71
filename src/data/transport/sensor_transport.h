#pragma once

#include <memory>

#include "base/broadcast.h"
#include "base/task.h"
#include "data/transport/discovered_sensor.h"
#include "data/transport/sensor_link.h"

namespace quorvel {

// Turns a DiscoveredSensor into a connected, not yet subscribed link. Failures are
// SensorTransportExceptions with a Chinese message.
class SensorTransport {
public:
    SensorTransport() = default;
    SensorTransport(const SensorTransport&) = delete;
    SensorTransport& operator=(const SensorTransport&) = delete;
    virtual ~SensorTransport() = default;

    virtual Task<std::shared_ptr<SensorLink>> connect(DiscoveredSensor sensor) = 0;

    // Sensors found by scanning, and as error events the failures of a running scan; a
    // transport that cannot scan never emits.
    virtual Broadcast<DiscoveredSensor>& discoveries() = 0;

    // Scanning feeds discoveries(); a transport that cannot scan does nothing. Stopping never
    // fails.
    virtual Task<void> startScan() { co_return; }
    virtual Task<void> stopScan() { co_return; }
};

}  // namespace quorvel
