#pragma once

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <deque>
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

namespace quorvel {

// The Bluetooth LE central over Qt Bluetooth. Everything runs on the thread of the event loop
// (the UI thread) and nothing blocks: Qt reports through signals, and our own timers end every
// operation that the platform leaves hanging.
class QtBleCentral final : public QObject, public BleCentral {
    Q_OBJECT

public:
    // Connecting and every GATT write give up after this long.
    static constexpr std::chrono::seconds operationTimeout{12};

    // A null `localAdapter` uses the system's default adapter.
    explicit QtBleCentral(EventLoop& loop, const QBluetoothAddress& localAdapter = {},
                          QObject* parent = nullptr);
    ~QtBleCentral() override;

    Broadcast<BleAdvertisement>& scanResults() override { return scanResults_; }
    Task<void> startScan(BleScanFilter filter) override;
    Task<void> stopScan() override;
    Task<void> connect(std::string deviceId) override;
    Task<std::vector<BleService>> discoverServices(std::string deviceId,
                                                   std::chrono::milliseconds timeout) override;
    Task<int> requestMtu(std::string deviceId, int desiredMtu) override;
    Broadcast<Bytes>& characteristicValues(const BleCharacteristicAddress& address) override;
    Task<void> setNotify(BleCharacteristicAddress address, bool enabled) override;
    Task<void> write(BleCharacteristicAddress address, Bytes value, bool withoutResponse) override;
    Task<void> disconnect(std::string deviceId) override;
    Broadcast<bool>& connectionStates(const std::string& deviceId) override;

    [[nodiscard]] static BleCentralException scanError(QBluetoothDeviceDiscoveryAgent::Error error,
                                                       const QString& text);
    [[nodiscard]] static BleCentralException controllerError(QLowEnergyController::Error error,
                                                             const QString& text);

private:
    // A GATT write waiting for its confirmation.
    struct Operation {
        bool descriptor;
        QBluetoothUuid characteristic;
        Completer<void> done;
        Timer timeout;
    };

    struct Service {
        QPointer<QLowEnergyService> service;
        std::deque<std::shared_ptr<Operation>> operations;
        // Its detail discovery has ended, well or not.
        bool settled = false;
    };

    struct Device {
        QPointer<QLowEnergyController> controller;
        std::optional<Completer<void>> connecting;
        std::optional<Completer<std::vector<BleService>>> discovering;
        Timer timeout;
        std::vector<Service> services;
        bool connected = false;
    };

    void onDeviceSeen(const QBluetoothDeviceInfo& info);
    void onConnected(const std::string& id);
    void onDisconnected(const std::string& id);
    void onControllerError(const std::string& id, QLowEnergyController::Error error);
    void onServicesFound(const std::string& id);
    void onServiceState(const std::string& id);
    void onServiceError(const std::string& id, QLowEnergyService* service,
                        QLowEnergyService::ServiceError error);
    void onWritten(const std::string& id, QLowEnergyService* service, bool descriptor,
                   const QBluetoothUuid& characteristic);
    void finishOperation(const std::string& id, QLowEnergyService* service,
                         const std::shared_ptr<Operation>& operation, std::exception_ptr failure);
    void failDevice(Device& device, const BleCentralException& failure);
    void forget(const std::string& id);
    Device* device(const std::string& id);
    Service* service(const std::string& id, const std::string& serviceUuid);
    Task<void> runOperation(const std::string& id, Service& entry,
                            std::shared_ptr<Operation> operation);

    EventLoop& loop_;
    QBluetoothAddress localAdapter_;
    QPointer<QBluetoothDeviceDiscoveryAgent> agent_;
    BleScanFilter filter_;
    Broadcast<BleAdvertisement> scanResults_;
    // What this scan has reported of each device, merged over its updates.
    std::map<std::string, BleAdvertisement> seen_;
    std::map<std::string, QBluetoothDeviceInfo> known_;
    std::map<std::string, std::unique_ptr<Device>> devices_;
    std::map<std::string, std::unique_ptr<Broadcast<Bytes>>> values_;
    std::map<std::string, std::unique_ptr<Broadcast<bool>>> connections_;
};

}  // namespace quorvel
