#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/broadcast.h"
#include "base/completer.h"
#include "base/event_loop.h"
#include "data/transport/demo_link.h"
#include "data/transport/demo_transport.h"
#include "data/transport/sensor_transport.h"
#include "data/transport/sensor_transport_exception.h"

namespace quorvel {

// Stands in for the Bluetooth transport: the test reports discoveries, and connecting gives a
// simulated voltmeter whose device name is also 电压表, unless the test makes it fail. With
// `holdConnects` a connect waits until the test releases it, as a slow device keeps it waiting.
class FakeBluetoothTransport final : public SensorTransport {
public:
    explicit FakeBluetoothTransport(EventLoop& loop) : loop_(loop) {}
    FakeBluetoothTransport(const FakeBluetoothTransport&) = delete;
    FakeBluetoothTransport& operator=(const FakeBluetoothTransport&) = delete;
    ~FakeBluetoothTransport() override {
        for (Completer<>& held : held_) {
            held.abandon(SensorTransportException("测试已结束"));
        }
    }

    Task<std::shared_ptr<SensorLink>> connect(DiscoveredSensor) override {
        ++connects;
        if (holdConnects) {
            Completer<> held(loop_);
            held_.push_back(held);
            Task<void> waiting = held.task();
            co_await waiting;
        }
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
    // Lets the held connects go on, in the order they started.
    void releaseConnects() {
        holdConnects = false;
        for (Completer<>& held : std::exchange(held_, {})) {
            held.complete();
        }
    }
    // A failure of the running scan, after it started.
    void failScan(const std::string& message) {
        discoveries_.emitError(std::make_exception_ptr(SensorTransportException(message)));
    }

    std::string connectFailure;
    std::string scanFailure;
    bool holdConnects = false;
    int connects = 0;
    int scanStarts = 0;
    int scanStops = 0;

private:
    EventLoop& loop_;
    Broadcast<DiscoveredSensor> discoveries_;
    std::vector<Completer<>> held_;
};

}  // namespace quorvel
