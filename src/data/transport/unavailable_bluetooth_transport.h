#pragma once

#include <memory>

#include "base/broadcast.h"
#include "data/transport/sensor_transport.h"

namespace quorvel {

// The Bluetooth transport of a computer without a usable Bluetooth LE adapter: scanning and
// connecting fail with the message for an unavailable adapter, and nothing is ever discovered.
class UnavailableBluetoothTransport final : public SensorTransport {
public:
    static constexpr const char* message = "蓝牙未开启或不可用，请检查系统蓝牙设置";

    Task<std::shared_ptr<SensorLink>> connect(DiscoveredSensor sensor) override;
    Broadcast<DiscoveredSensor>& discoveries() override { return discoveries_; }
    Task<void> startScan() override;

private:
    Broadcast<DiscoveredSensor> discoveries_;
};

}  // namespace quorvel
