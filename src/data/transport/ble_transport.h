#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/broadcast.h"
#include "base/event_loop.h"
#include "base/subscription.h"
#include "base/task.h"
#include "data/transport/ble_central.h"
#include "data/transport/sensor_transport.h"

namespace quorvel {

// Finds the sensors over Bluetooth LE and connects them. Everything Bluetooth-specific lives
// here and in BleSensorLink: the GATT identifiers, the scan filter, the connect sequence, the
// frame payload limit derived from the MTU and the Chinese texts of platform failures.
class BleTransport final : public SensorTransport {
public:
    static constexpr const char* serviceUuid = "d7a50001-6b1e-4c2a-9f3d-1a2b3c4d5e6f";
    static constexpr const char* measurementUuid = "d7a50002-6b1e-4c2a-9f3d-1a2b3c4d5e6f";
    static constexpr const char* controlUuid = "d7a50003-6b1e-4c2a-9f3d-1a2b3c4d5e6f";
    static constexpr std::chrono::seconds discoveryTimeout{12};
    static constexpr int desiredMtu = 247;

    // Listens to the central's scan results for its whole life; starts no scan.
    BleTransport(EventLoop& loop, BleCentral& central);

    // The sensor an advertisement offers: a named device, or an unnamed one that lists the sensor
    // service. Nothing otherwise.
    [[nodiscard]] static std::optional<DiscoveredSensor> mapDevice(const BleAdvertisement& ad);
    [[nodiscard]] static BleScanFilter scanFilter();
    // 12 for an unknown MTU; otherwise the MTU less ATT overhead and frame header and CRC,
    // within 12…236.
    [[nodiscard]] static int maxFramePayloadFor(int mtu);
    // The Chinese sentence the user sees for a platform failure.
    [[nodiscard]] static std::string friendlyError(std::string_view text);
    [[nodiscard]] static std::string friendlyError(const std::exception_ptr& error);

    // Also reports, as SensorTransportException, a scan that fails after it started.
    Broadcast<DiscoveredSensor>& discoveries() override { return results_; }
    // Fails with SensorTransportException.
    Task<void> startScan() override;
    Task<void> stopScan() override;
    Task<std::shared_ptr<SensorLink>> connect(DiscoveredSensor sensor) override;

private:
    Task<void> safeDisconnect(BleConnection connection);

    EventLoop& loop_;
    BleCentral& central_;
    Broadcast<DiscoveredSensor> results_;
    Subscription scanResults_;
};

}  // namespace quorvel
