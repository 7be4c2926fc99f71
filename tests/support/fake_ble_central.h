#pragma once

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/broadcast.h"
#include "base/event_loop.h"
#include "data/transport/ble_central.h"
#include "data/transport/demo_sensor.h"
#include "data/transport/demo_spec.h"

namespace quorvel::testing {

// A Bluetooth LE central over scripted peripherals. A peripheral built with a DemoSpec has a
// simulated sensor behind its GATT layout: what is written to CONTROL reaches the device, and the
// device's frames come back as notifications, bounded by the negotiated MTU. Every operation
// completes in a later loop step and every stream is queued, as with a real stack. As on a real
// stack a device has one connection at a time: connecting again replaces it, and calls for a
// replaced connection touch nothing.
class FakeBleCentral final : public BleCentral {
public:
    struct Peripheral {
        std::string id;
        std::vector<BleService> services;
        // nullopt: the MTU request fails.
        std::optional<int> mtu = 247;
        std::exception_ptr connectFailure;
        std::exception_ptr discoveryFailure;
        std::exception_ptr notifyFailure;
        std::exception_ptr writeFailure;
        std::optional<DemoSpec> device;
    };

    struct Write {
        std::string characteristicUuid;
        Bytes value;
        bool withoutResponse;
    };

    explicit FakeBleCentral(EventLoop& loop) : loop_(loop), scanResults_(loop) {}
    ~FakeBleCentral() override;

    // The sensor's GATT layout with the given UUID spelling and CONTROL properties.
    static std::vector<BleService> sensorLayout(BleCharacteristicProperties control,
                                                bool upperCase = false);

    void add(Peripheral peripheral) { peripherals_[peripheral.id] = std::move(peripheral); }
    void advertise(BleAdvertisement ad) { scanResults_.emit(std::move(ad)); }
    // The running scan fails.
    void failScan(std::exception_ptr error) { scanResults_.emitError(std::move(error)); }
    // The device drops its connection.
    void dropConnection(const std::string& id);
    [[nodiscard]] bool isConnected(const std::string& id) const { return links_.contains(id); }
    [[nodiscard]] DemoSensor* sensor(const std::string& id);

    // Every call in order: "stopScan", "connect <id>", "discover <id> <ms>", "mtu <id> <mtu>",
    // "notify on|off <uuid>", "disconnect <id>", "startScan".
    std::vector<std::string> calls;
    std::vector<Write> writes;
    // Every notified or indicated value, in order.
    std::vector<Bytes> notifications;
    std::optional<BleScanFilter> scanFilter;
    std::exception_ptr scanFailure;
    std::exception_ptr stopScanFailure;

    Broadcast<BleAdvertisement>& scanResults() override { return scanResults_; }
    Task<void> startScan(BleScanFilter filter) override;
    Task<void> stopScan() override;
    Task<BleConnection> connectToDevice(std::string deviceId) override;
    Task<std::vector<BleService>> discoverServices(BleConnection connection,
                                                   std::chrono::milliseconds timeout) override;
    Task<int> requestMtu(BleConnection connection, int desiredMtu) override;
    Broadcast<Bytes>& characteristicValues(const BleCharacteristicAddress& address) override;
    Task<void> setNotify(BleCharacteristicAddress address, bool enabled) override;
    Task<void> write(BleCharacteristicAddress address, Bytes value, bool withoutResponse) override;
    Task<void> disconnectFromDevice(BleConnection connection) override;
    Broadcast<bool>& connectionStates(const BleConnection& connection) override;

private:
    struct Link {
        BleConnection connection;
        std::shared_ptr<DemoSensor> sensor;
        int mtu = 23;
        bool measurementNotifies = false;
        bool controlNotifies = false;
    };

    Task<void> nextStep();
    Peripheral& peripheral(const std::string& id);
    // The device's link while `connection` is its current one.
    Link* live(const BleConnection& connection);
    void notify(const std::string& id, const char* characteristicUuid, Bytes value);

    EventLoop& loop_;
    Broadcast<BleAdvertisement> scanResults_;
    std::map<std::string, Peripheral> peripherals_;
    std::map<std::string, Link> links_;
    std::map<std::string, std::unique_ptr<Broadcast<Bytes>>> values_;
    std::map<std::string, std::unique_ptr<Broadcast<bool>>> connections_;
    std::uint64_t lastGeneration_ = 0;
};

}  // namespace quorvel::testing
