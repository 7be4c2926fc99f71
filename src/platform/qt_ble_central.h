#pragma once

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/broadcast.h"
#include "base/completer.h"
#include "base/event_loop.h"
#include "base/timer.h"
#include "data/transport/ble_central.h"
#include "data/transport/ble_central_exception.h"
#include "data/transport/pending_gatt_writes.h"

namespace quorvel {

// The Bluetooth LE central over Qt Bluetooth. Everything runs on the thread of the event loop
// (the UI thread) and nothing blocks: Qt reports through signals, and our own timers end every
// operation that the platform leaves hanging.
class QtBleCentral final : public QObject, public BleCentral {
    Q_OBJECT

public:
    // Connecting and every GATT write give up after this long.
    static constexpr std::chrono::seconds operationTimeout{12};
    // How long a new connection waits for an earlier one to the same device to close.
    static constexpr std::chrono::seconds closeTimeout{5};

    // A null `localAdapter` uses the system's default adapter.
    explicit QtBleCentral(EventLoop& loop, const QBluetoothAddress& localAdapter = {},
                          QObject* parent = nullptr);
    ~QtBleCentral() override;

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

    [[nodiscard]] static BleCentralException scanError(QBluetoothDeviceDiscoveryAgent::Error error,
                                                       const QString& text);
    [[nodiscard]] static BleCentralException controllerError(QLowEnergyController::Error error,
                                                             const QString& text);

private:
    struct Service {
        QPointer<QLowEnergyService> service;
        // Its detail discovery has ended, well or not.
        bool settled = false;
    };

    // One connection to a device: its controller, what waits on it and its streams.
    struct Connection {
        Connection(EventLoop& loop, BleConnection identity);

        BleConnection identity;
        QPointer<QLowEnergyController> controller;
        std::optional<Completer<BleConnection>> connecting;
        std::optional<Completer<std::vector<BleService>>> discovering;
        Timer timeout;
        std::vector<Service> services;
        PendingGattWrites writes;
        Broadcast<bool> states;
        std::map<std::string, std::unique_ptr<Broadcast<Bytes>>> values;
        bool connected = false;
    };

    // The controller of an ended connection, until the platform has closed its link.
    struct Closing {
        QPointer<QLowEnergyController> controller;
        Completer<void> closed;
        Timer timeout;
    };

    void onDeviceSeen(const QBluetoothDeviceInfo& info);
    void onConnected(const BleConnection& identity);
    void onDisconnected(const BleConnection& identity);
    void onControllerError(const BleConnection& identity, QLowEnergyController::Error error);
    void onServicesFound(const BleConnection& identity);
    void onServiceState(const BleConnection& identity);
    void onServiceError(const BleConnection& identity, QLowEnergyService* service,
                        QLowEnergyService::ServiceError error);
    void onDescriptorWritten(const BleConnection& identity, QLowEnergyService* service,
                             const QLowEnergyDescriptor& descriptor);
    void watch(const BleConnection& identity, QLowEnergyService* service);
    void fail(Connection& connection, const BleCentralException& failure);
    // Ends the device's connection, failing what waits on it, and closes its link.
    void end(const std::string& deviceId, const BleCentralException& failure);
    void close(const std::string& deviceId, QLowEnergyController* controller);
    void finishClosing(const std::string& deviceId);
    // The device's connection while `identity` is the current one.
    Connection* live(const BleConnection& identity);
    Connection& connected(const BleConnection& identity);
    Service& service(Connection& connection, const std::string& serviceUuid);
    Task<std::optional<int>> negotiatedMtu(BleConnection identity);

    EventLoop& loop_;
    QBluetoothAddress localAdapter_;
    QPointer<QBluetoothDeviceDiscoveryAgent> agent_;
    BleScanFilter filter_;
    Broadcast<BleAdvertisement> scanResults_;
    // Failures inside QBluetoothDeviceDiscoveryAgent::start() are raised by startScan().
    bool startingScan_ = false;
    // What the latest scan has reported of each device, merged over its updates.
    std::map<std::string, BleAdvertisement> seen_;
    std::map<std::string, QBluetoothDeviceInfo> known_;
    // At most one connection per device.
    std::map<std::string, std::unique_ptr<Connection>> connections_;
    std::map<std::string, std::unique_ptr<Closing>> closing_;
    std::uint64_t lastGeneration_ = 0;
    // What the streams of an ended connection give: nothing.
    Broadcast<Bytes> endedValues_;
    Broadcast<bool> endedStates_;
};

}  // namespace quorvel
