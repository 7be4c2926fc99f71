#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/broadcast.h"
#include "base/event_loop.h"
#include "data/transport/demo_link.h"
#include "data/transport/demo_transport.h"
#include "data/transport/sensor_transport.h"
#include "data/transport/sensor_transport_exception.h"

namespace quorvel {

// Stands in for the Bluetooth transport: the test reports discoveries, and connecting gives a
// simulated voltmeter whose device name is also 电压表, unless the test makes it fail.
class FakeBluetoothTransport final : public SensorTransport {
public:
    explicit FakeBluetoothTransport(EventLoop& loop) : loop_(loop) {}

    Task<std::shared_ptr<SensorLink>> connect(DiscoveredSensor) override {
        if (!connectFailure.empty()) {
            throw SensorTransportException(connectFailure);
        }
        co_return std::make_shared<DemoLink>(loop_, DemoTransport::specFor("demo-voltage-9"));
    }
    Broadcast<DiscoveredSensor>& discoveries() override { return discoveries_; }
    Task<void> startScan() override {
        ++scanStarts;
        if (!scanFailure.empty()) {
            throw SensorTransportException(scanFailure);
        }
        co_return;
    }
    Task<void> stopScan() override {
        ++scanStops;
        co_return;
    }

    void discover(const std::string& id, const std::string& name, std::optional<int> rssi) {
        discoveries_.emit(DiscoveredSensor{id, name, rssi});
    }
    // A failure of the running scan, after it started.
    void failScan(const std::string& message) {
        discoveries_.emitError(std::make_exception_ptr(SensorTransportException(message)));
    }

    std::string connectFailure;
    std::string scanFailure;
    int scanStarts = 0;
    int scanStops = 0;

private:
    EventLoop& loop_;
    Broadcast<DiscoveredSensor> discoveries_;
};

}  // namespace quorvel
