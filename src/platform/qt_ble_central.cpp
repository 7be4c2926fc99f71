#include "platform/qt_ble_central.h"

#include <QLowEnergyCharacteristic>
#include <QLowEnergyDescriptor>

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

std::string textOf(const QBluetoothUuid& uuid) {
    return uuid.toString(QUuid::WithoutBraces).toLower().toStdString();
}

QBluetoothUuid uuidOf(const std::string& text) {
    return QBluetoothUuid(QString::fromStdString(text));
}

std::string lowerCase(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}

std::string valueKey(const std::string& deviceId, const std::string& serviceUuid,
                     const std::string& characteristicUuid) {
    return lowerCase(deviceId) + "|" + textOf(uuidOf(serviceUuid)) + "|" +
           textOf(uuidOf(characteristicUuid));
}

std::string deviceIdOf(const QBluetoothDeviceInfo& info) {
    if (!info.address().isNull()) {
        return info.address().toString().toStdString();
    }
    return info.deviceUuid().toString(QUuid::WithoutBraces).toStdString();
}

// BlueZ falls back to the address, written with dashes, as the alias of a device that
// advertised no name; that is no name.
bool isAddressOnly(const QString& name, const QString& address) {
    QString normalised = name.trimmed();
    normalised.replace(QLatin1Char('-'), QLatin1Char(':'));
    return normalised.compare(address, Qt::CaseInsensitive) == 0;
}

QString cleaned(const QString& name) {
    QString result;
    for (const QChar c : name) {
        if (!c.isNonCharacter() && c.category() != QChar::Other_Control) {
            result.append(c);
        }
    }
    return result.trimmed();
}

BleCharacteristicProperties propertiesOf(QLowEnergyCharacteristic::PropertyTypes types) {
    BleCharacteristicProperties properties;
    properties.notify = types.testFlag(QLowEnergyCharacteristic::Notify);
    properties.indicate = types.testFlag(QLowEnergyCharacteristic::Indicate);
    properties.write = types.testFlag(QLowEnergyCharacteristic::Write);
    properties.writeWithoutResponse = types.testFlag(QLowEnergyCharacteristic::WriteNoResponse);
    return properties;
}

BleService serviceOf(const QLowEnergyService& service) {
    BleService result{textOf(service.serviceUuid()), {}};
    for (const auto& characteristic : service.characteristics()) {
        result.characteristics.push_back(
            {textOf(characteristic.uuid()), propertiesOf(characteristic.properties())});
    }
    return result;
}

std::string withDetail(const char* what, const QString& text) {
    return text.isEmpty() ? what : std::string(what) + "：" + text.toStdString();
}

}  // namespace

QtBleCentral::QtBleCentral(EventLoop& loop, const QBluetoothAddress& localAdapter, QObject* parent)
    : QObject(parent), loop_(loop), localAdapter_(localAdapter), scanResults_(loop) {}

// Qt objects are torn down here, while the records their signals look up still exist.
QtBleCentral::~QtBleCentral() {
    if (agent_) {
        agent_->disconnect(this);
        delete agent_.data();
    }
    for (auto& [id, device] : devices_) {
        if (device->controller) {
            device->controller->disconnect(this);
            delete device->controller.data();
        }
    }
}

BleCentralException QtBleCentral::scanError(QBluetoothDeviceDiscoveryAgent::Error error,
                                            const QString& text) {
    using Agent = QBluetoothDeviceDiscoveryAgent;
    switch (error) {
        case Agent::PoweredOffError:
            return {BleErrorKind::bluetoothNotEnabled, text.toStdString()};
        case Agent::InvalidBluetoothAdapterError:
        case Agent::InputOutputError:
            return {BleErrorKind::bluetoothNotAvailable, text.toStdString()};
        case Agent::UnsupportedPlatformError:
        case Agent::UnsupportedDiscoveryMethod:
            return {BleErrorKind::notSupported, text.toStdString()};
        case Agent::LocationServiceTurnedOffError:
        case Agent::MissingPermissionsError:
            return {BleErrorKind::bluetoothNotAllowed, text.toStdString()};
        default:
            return {BleErrorKind::other, withDetail("蓝牙扫描失败", text)};
    }
}

BleCentralException QtBleCentral::controllerError(QLowEnergyController::Error error,
                                                  const QString& text) {
    switch (error) {
        case QLowEnergyController::UnknownRemoteDeviceError:
            return {BleErrorKind::notFound, text.toStdString()};
        case QLowEnergyController::InvalidBluetoothAdapterError:
            return {BleErrorKind::bluetoothNotAvailable, text.toStdString()};
        // A refused or unanswered connection attempt: the device is usually out of reach.
        case QLowEnergyController::ConnectionError:
            return {BleErrorKind::connectionTimeout, text.toStdString()};
        case QLowEnergyController::RemoteHostClosedError:
            return {BleErrorKind::deviceDisconnected, text.toStdString()};
        case QLowEnergyController::AuthorizationError:
        case QLowEnergyController::MissingPermissionsError:
            return {BleErrorKind::bluetoothNotAllowed, text.toStdString()};
        case QLowEnergyController::AdvertisingError:
            return {BleErrorKind::notSupported, text.toStdString()};
        default:
            return {BleErrorKind::other, withDetail("蓝牙连接失败", text)};
    }
}

// --- scanning -------------------------------------------------------------------------------

Task<void> QtBleCentral::startScan(BleScanFilter filter) {
    if (!agent_) {
        agent_ = new QBluetoothDeviceDiscoveryAgent(localAdapter_, this);
        // Runs until stopped; the caller decides how long a scan lasts.
        agent_->setLowEnergyDiscoveryTimeout(0);
        QObject::connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                         [this](const QBluetoothDeviceInfo& info) { onDeviceSeen(info); });
        QObject::connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                         [this](const QBluetoothDeviceInfo& info) { onDeviceSeen(info); });
        QObject::connect(agent_, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                         [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                             scanResults_.emitError(std::make_exception_ptr(
                                 scanError(error, agent_ ? agent_->errorString() : QString())));
                         });
    }
    filter_ = std::move(filter);
    seen_.clear();
    if (agent_->isActive()) {
        agent_->stop();
    }
    agent_->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    // Every backend reports a missing or switched-off adapter inside start().
    if (agent_->error() != QBluetoothDeviceDiscoveryAgent::NoError) {
        throw scanError(agent_->error(), agent_->errorString());
    }
    co_return;
}

Task<void> QtBleCentral::stopScan() {
    if (agent_ && agent_->isActive()) {
        agent_->stop();
    }
    co_return;
}

void QtBleCentral::onDeviceSeen(const QBluetoothDeviceInfo& info) {
    if (!info.coreConfigurations().testFlag(QBluetoothDeviceInfo::LowEnergyCoreConfiguration)) {
        return;
    }
    const std::string id = deviceIdOf(info);
    known_[id] = info;

    BleAdvertisement& ad = seen_[id];
    ad.deviceId = id;
    const QString name = info.name();
    if (!name.isEmpty() && !isAddressOnly(name, info.address().toString())) {
        ad.rawName = name.toStdString();
        const QString clean = cleaned(name);
        ad.name = clean.isEmpty() ? std::nullopt : std::optional(clean.toStdString());
    }
    // Qt reports 0 for an unknown strength.
    if (info.rssi() != 0) {
        ad.rssi = info.rssi();
    }
    for (const auto& uuid : info.serviceUuids()) {
        auto text = textOf(uuid);
        if (std::find(ad.serviceUuids.begin(), ad.serviceUuids.end(), text) ==
            ad.serviceUuids.end()) {
            ad.serviceUuids.push_back(std::move(text));
        }
    }

    // Qt scans unfiltered, so the service filter applies here.
    const auto& wanted = filter_.serviceUuids;
    const bool passes =
        wanted.empty() || std::any_of(wanted.begin(), wanted.end(), [&](const std::string& uuid) {
            const auto w = textOf(uuidOf(uuid));
            return std::find(ad.serviceUuids.begin(), ad.serviceUuids.end(), w) !=
                   ad.serviceUuids.end();
        });
    if (passes) {
        scanResults_.emit(ad);
    }
}

// --- connection -----------------------------------------------------------------------------

QtBleCentral::Device* QtBleCentral::device(const std::string& id) {
    const auto found = devices_.find(id);
    return found == devices_.end() ? nullptr : found->second.get();
}

Task<void> QtBleCentral::connect(std::string deviceId) {
    forget(deviceId);

    QBluetoothDeviceInfo info;
    if (const auto found = known_.find(deviceId); found != known_.end()) {
        info = found->second;
    } else {
        info = QBluetoothDeviceInfo(QBluetoothAddress(QString::fromStdString(deviceId)), {}, 0);
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    }
    QLowEnergyController* controller =
        localAdapter_.isNull() ? QLowEnergyController::createCentral(info, this)
                               : QLowEnergyController::createCentral(info, localAdapter_, this);
    if (controller == nullptr) {
        throw BleCentralException(BleErrorKind::notSupported, "no Bluetooth LE controller");
    }

    auto& entry = devices_[deviceId];
    entry = std::make_unique<Device>();
    entry->controller = controller;
    Completer<void> connected(loop_);
    entry->connecting = connected;
    entry->timeout = loop_.startTimer(operationTimeout, [this, deviceId] {
        if (Device* d = device(deviceId)) {
            failDevice(*d, BleCentralException(BleErrorKind::connectionTimeout, "connect"));
            forget(deviceId);
        }
    });

    QObject::connect(controller, &QLowEnergyController::connected, this,
                     [this, deviceId] { onConnected(deviceId); });
    QObject::connect(controller, &QLowEnergyController::disconnected, this,
                     [this, deviceId] { onDisconnected(deviceId); });
    QObject::connect(controller, &QLowEnergyController::errorOccurred, this,
                     [this, deviceId](QLowEnergyController::Error error) {
                         onControllerError(deviceId, error);
                     });
    QObject::connect(controller, &QLowEnergyController::discoveryFinished, this,
                     [this, deviceId] { onServicesFound(deviceId); });

    controller->connectToDevice();
    co_await connected.task();
}

void QtBleCentral::onConnected(const std::string& id) {
    Device* d = device(id);
    if (d == nullptr) {
        return;
    }
    d->connected = true;
    d->timeout.cancel();
    if (d->connecting) {
        if (!d->connecting->isCompleted()) {
            d->connecting->complete();
        }
        d->connecting.reset();
    }
    connectionStates(id).emit(true);
}

void QtBleCentral::onDisconnected(const std::string& id) {
    Device* d = device(id);
    if (d == nullptr) {
        return;
    }
    const bool wasConnected = d->connected;
    failDevice(*d, BleCentralException(BleErrorKind::deviceDisconnected, "disconnected"));
    forget(id);
    if (wasConnected) {
        connectionStates(id).emit(false);
    }
}

void QtBleCentral::onControllerError(const std::string& id, QLowEnergyController::Error error) {
    Device* d = device(id);
    if (d == nullptr || !d->controller) {
        return;
    }
    const auto failure = controllerError(error, d->controller->errorString());
    if (d->connecting) {
        // An attempt that failed is dropped whole; the platform reports no disconnection.
        failDevice(*d, failure);
        forget(id);
    } else if (d->discovering) {
        failDevice(*d, failure);
    }
}

void QtBleCentral::failDevice(Device& d, const BleCentralException& failure) {
    d.timeout.cancel();
    const auto error = std::make_exception_ptr(failure);
    if (d.connecting && !d.connecting->isCompleted()) {
        d.connecting->completeError(error);
    }
    d.connecting.reset();
    if (d.discovering && !d.discovering->isCompleted()) {
        d.discovering->completeError(error);
    }
    d.discovering.reset();
    for (auto& entry : d.services) {
        for (auto& operation : std::exchange(entry.operations, {})) {
            operation->timeout.cancel();
            if (!operation->done.isCompleted()) {
                operation->done.completeError(error);
            }
        }
    }
}

// Drops the record of a device; its Qt objects go once their signal handlers have returned.
void QtBleCentral::forget(const std::string& id) {
    const auto found = devices_.find(id);
    if (found == devices_.end()) {
        return;
    }
    std::unique_ptr<Device> gone = std::move(found->second);
    devices_.erase(found);
    if (gone->controller) {
        gone->controller->disconnect(this);
        if (gone->controller->state() != QLowEnergyController::UnconnectedState) {
            gone->controller->disconnectFromDevice();
        }
        gone->controller->deleteLater();
    }
    failDevice(*gone, BleCentralException(BleErrorKind::deviceDisconnected, "disconnected"));
}

Task<void> QtBleCentral::disconnect(std::string deviceId) {
    Device* d = device(deviceId);
    if (d == nullptr) {
        co_return;
    }
    const bool wasConnected = d->connected;
    forget(deviceId);
    if (wasConnected) {
        connectionStates(deviceId).emit(false);
    }
}

Broadcast<bool>& QtBleCentral::connectionStates(const std::string& deviceId) {
    auto& states = connections_[lowerCase(deviceId)];
    if (!states) {
        states = std::make_unique<Broadcast<bool>>(loop_);
    }
    return *states;
}

// --- services -------------------------------------------------------------------------------

Task<std::vector<BleService>> QtBleCentral::discoverServices(std::string deviceId,
                                                             std::chrono::milliseconds timeout) {
    Device* d = device(deviceId);
    if (d == nullptr || !d->connected || !d->controller) {
        throw BleCentralException(BleErrorKind::deviceDisconnected, "not connected");
    }
    Completer<std::vector<BleService>> discovered(loop_);
    d->discovering = discovered;
    d->timeout = loop_.startTimer(timeout, [this, deviceId] {
        if (Device* late = device(deviceId)) {
            failDevice(*late,
                       BleCentralException(BleErrorKind::connectionTimeout, "service discovery"));
        }
    });
    if (d->controller->state() == QLowEnergyController::DiscoveredState) {
        onServicesFound(deviceId);
    } else {
        d->controller->discoverServices();
    }
    co_return co_await discovered.task();
}

void QtBleCentral::onServicesFound(const std::string& id) {
    Device* d = device(id);
    if (d == nullptr || !d->controller || !d->discovering) {
        return;
    }
    for (const auto& uuid : d->controller->services()) {
        QLowEnergyService* service = d->controller->createServiceObject(uuid, d->controller);
        if (service == nullptr) {
            continue;
        }
        d->services.push_back({service, {}});
        QObject::connect(service, &QLowEnergyService::stateChanged, this,
                         [this, id] { onServiceState(id); });
        QObject::connect(service, &QLowEnergyService::errorOccurred, this,
                         [this, id, service](QLowEnergyService::ServiceError error) {
                             onServiceError(id, service, error);
                         });
        QObject::connect(
            service, &QLowEnergyService::characteristicChanged, this,
            [this, id, service](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                characteristicValues({id, textOf(service->serviceUuid()), textOf(c.uuid())})
                    .emit(Bytes(value.begin(), value.end()));
            });
        QObject::connect(service, &QLowEnergyService::descriptorWritten, this,
                         [this, id, service](const QLowEnergyDescriptor& descriptor) {
                             Q_UNUSED(descriptor);
                             onWritten(id, service, true, {});
                         });
        QObject::connect(service, &QLowEnergyService::characteristicWritten, this,
                         [this, id, service](const QLowEnergyCharacteristic& c) {
                             onWritten(id, service, false, c.uuid());
                         });
    }
    // BlueZ's backend may finish a service's details at once; every service is listed first so
    // that the first one finished does not end the discovery alone.
    std::vector<QPointer<QLowEnergyService>> services;
    for (const auto& entry : d->services) {
        services.push_back(entry.service);
    }
    for (const auto& service : services) {
        if (service) {
            // Values are never read: the sensors speak only through notifications.
            service->discoverDetails(QLowEnergyService::SkipValueDiscovery);
        }
    }
    onServiceState(id);
}

void QtBleCentral::onServiceState(const std::string& id) {
    Device* d = device(id);
    if (d == nullptr || !d->discovering) {
        return;
    }
    std::vector<BleService> result;
    for (auto& entry : d->services) {
        if (!entry.service) {
            continue;
        }
        const auto state = entry.service->state();
        entry.settled = entry.settled || state == QLowEnergyService::RemoteServiceDiscovered ||
                        state == QLowEnergyService::InvalidService;
        if (!entry.settled) {
            return;
        }
        result.push_back(serviceOf(*entry.service));
    }
    d->timeout.cancel();
    Completer<std::vector<BleService>> discovered = *d->discovering;
    d->discovering.reset();
    discovered.complete(std::move(result));
}

Task<int> QtBleCentral::requestMtu(std::string deviceId, int desiredMtu) {
    // Qt cannot ask for an MTU; the stack negotiates one by itself. Windows reports it to Qt.
    // Under Linux Qt 6.4 talks to BlueZ over D-Bus and never learns the MTU, so this gives at
    // most the default, and the transport keeps to the smallest frames. BlueZ publishes the
    // value as the "MTU" property of its GATT characteristic objects; reading it would need a
    // D-Bus client of our own.
    Q_UNUSED(desiredMtu);
    Device* d = device(deviceId);
    if (d == nullptr || !d->controller) {
        throw BleCentralException(BleErrorKind::deviceDisconnected, "not connected");
    }
    co_return std::max(d->controller->mtu(), 0);
}

// --- characteristics ------------------------------------------------------------------------

Broadcast<BleCentral::Bytes>& QtBleCentral::characteristicValues(
    const BleCharacteristicAddress& address) {
    auto& values =
        values_[valueKey(address.deviceId, address.serviceUuid, address.characteristicUuid)];
    if (!values) {
        values = std::make_unique<Broadcast<Bytes>>(loop_);
    }
    return *values;
}

QtBleCentral::Service* QtBleCentral::service(const std::string& id,
                                             const std::string& serviceUuid) {
    Device* d = device(id);
    if (d == nullptr || !d->connected) {
        throw BleCentralException(BleErrorKind::deviceDisconnected, "not connected");
    }
    const QBluetoothUuid wanted = uuidOf(serviceUuid);
    for (auto& entry : d->services) {
        if (entry.service && entry.service->serviceUuid() == wanted) {
            return &entry;
        }
    }
    throw BleCentralException(BleErrorKind::notFound, "service " + serviceUuid);
}

Task<void> QtBleCentral::setNotify(BleCharacteristicAddress address, bool enabled) {
    Service& entry = *service(address.deviceId, address.serviceUuid);
    const QLowEnergyCharacteristic characteristic =
        entry.service->characteristic(uuidOf(address.characteristicUuid));
    if (!characteristic.isValid()) {
        throw BleCentralException(BleErrorKind::notFound,
                                  "characteristic " + address.characteristicUuid);
    }
    const QLowEnergyDescriptor configuration = characteristic.clientCharacteristicConfiguration();
    if (!configuration.isValid()) {
        throw BleCentralException(BleErrorKind::notSupported, "no client configuration");
    }
    const auto properties = characteristic.properties();
    QByteArray value = QLowEnergyCharacteristic::CCCDDisable;
    if (enabled) {
        value = properties.testFlag(QLowEnergyCharacteristic::Notify)
                    ? QLowEnergyCharacteristic::CCCDEnableNotification
                    : QLowEnergyCharacteristic::CCCDEnableIndication;
    }
    auto operation = std::make_shared<Operation>(
        Operation{true, characteristic.uuid(), Completer<void>(loop_), {}});
    entry.operations.push_back(operation);
    entry.service->writeDescriptor(configuration, value);
    co_await runOperation(address.deviceId, entry, operation);
}

Task<void> QtBleCentral::write(BleCharacteristicAddress address, Bytes value,
                               bool withoutResponse) {
    Service& entry = *service(address.deviceId, address.serviceUuid);
    const QLowEnergyCharacteristic characteristic =
        entry.service->characteristic(uuidOf(address.characteristicUuid));
    if (!characteristic.isValid()) {
        throw BleCentralException(BleErrorKind::notFound,
                                  "characteristic " + address.characteristicUuid);
    }
    const QByteArray bytes(reinterpret_cast<const char*>(value.data()),
                           static_cast<qsizetype>(value.size()));
    if (withoutResponse) {
        // Qt confirms nothing for this mode; only a refusal on the spot is seen.
        entry.service->writeCharacteristic(characteristic, bytes,
                                           QLowEnergyService::WriteWithoutResponse);
        if (entry.service->error() == QLowEnergyService::OperationError) {
            throw BleCentralException(BleErrorKind::other, "写入 CONTROL 特征值失败");
        }
        co_return;
    }
    auto operation = std::make_shared<Operation>(
        Operation{false, characteristic.uuid(), Completer<void>(loop_), {}});
    entry.operations.push_back(operation);
    entry.service->writeCharacteristic(characteristic, bytes, QLowEnergyService::WriteWithResponse);
    co_await runOperation(address.deviceId, entry, operation);
}

Task<void> QtBleCentral::runOperation(const std::string& id, Service& entry,
                                      std::shared_ptr<Operation> operation) {
    QLowEnergyService* service = entry.service;
    if (!operation->done.isCompleted()) {
        operation->timeout = loop_.startTimer(operationTimeout, [this, id, service, operation] {
            finishOperation(id, service, operation,
                            std::make_exception_ptr(BleCentralException(
                                BleErrorKind::connectionTimeout, "GATT write")));
        });
    }
    Completer<void> done = operation->done;
    co_await done.task();
}

void QtBleCentral::onWritten(const std::string& id, QLowEnergyService* service, bool descriptor,
                             const QBluetoothUuid& characteristic) {
    Device* d = device(id);
    if (d == nullptr) {
        return;
    }
    for (auto& entry : d->services) {
        if (entry.service != service) {
            continue;
        }
        const auto found = std::find_if(
            entry.operations.begin(), entry.operations.end(), [&](const auto& operation) {
                return operation->descriptor == descriptor &&
                       (descriptor || operation->characteristic == characteristic);
            });
        if (found != entry.operations.end()) {
            finishOperation(id, service, *found, nullptr);
        }
        return;
    }
}

void QtBleCentral::onServiceError(const std::string& id, QLowEnergyService* service,
                                  QLowEnergyService::ServiceError error) {
    Device* d = device(id);
    if (d == nullptr) {
        return;
    }
    for (auto& entry : d->services) {
        if (entry.service != service || entry.operations.empty()) {
            continue;
        }
        const bool descriptor = error == QLowEnergyService::DescriptorWriteError;
        const bool characteristic = error == QLowEnergyService::CharacteristicWriteError;
        auto found = std::find_if(
            entry.operations.begin(), entry.operations.end(), [&](const auto& operation) {
                return (!descriptor && !characteristic) || operation->descriptor == descriptor;
            });
        if (found == entry.operations.end()) {
            found = entry.operations.begin();
        }
        const char* text = (*found)->descriptor ? "设置特征值通知失败" : "写入特征值失败";
        finishOperation(id, service, *found,
                        std::make_exception_ptr(BleCentralException(BleErrorKind::other, text)));
        return;
    }
    // A service whose detail discovery failed ends its part of the discovery.
    for (auto& entry : d->services) {
        if (entry.service == service) {
            entry.settled = true;
        }
    }
    onServiceState(id);
}

void QtBleCentral::finishOperation(const std::string& id, QLowEnergyService* service,
                                   const std::shared_ptr<Operation>& operation,
                                   std::exception_ptr failure) {
    if (Device* d = device(id)) {
        for (auto& entry : d->services) {
            if (entry.service == service) {
                std::erase(entry.operations, operation);
            }
        }
    }
    operation->timeout.cancel();
    if (operation->done.isCompleted()) {
        return;
    }
    if (failure) {
        operation->done.completeError(std::move(failure));
    } else {
        operation->done.complete();
    }
}

}  // namespace quorvel
