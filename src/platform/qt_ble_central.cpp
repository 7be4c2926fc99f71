/*
 * Runs the central side of Bluetooth LE on Qt's classes: scanning, connecting, service discovery,
 * notifications and writes. Coroutines start an operation and wait on a completer or a pending
 * write, which Qt's signals, a timer or a failure later settles. Signal handlers carry the
 * identity of their connection and look it up with live(), so a late signal of a replaced
 * connection does nothing. A connection leaves through end(), which passes its controller to
 * close() until the link is down. Services must be discovered before setNotify() or write() can
 * find them.
 */
#include "platform/qt_ble_central.h"

#include <QLowEnergyCharacteristic>
#include <QLowEnergyDescriptor>

#if defined(Q_OS_LINUX)
#include "platform/bluez_mtu.h"
#endif

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

// The one spelling of a UUID used here for keys and comparisons: lower case, without braces.
std::string textOf(const QBluetoothUuid& uuid) {
    return uuid.toString(QUuid::WithoutBraces).toLower().toStdString();
}

// Text that does not parse as a UUID gives a null one rather than an error.
QBluetoothUuid uuidOf(const std::string& text) {
    return QBluetoothUuid(QString::fromStdString(text));
}

// Goes through QBluetoothUuid and back, so that UUIDs written in upper case or with braces lead to
// the same key as the ones Qt reports.
std::string valueKey(const std::string& serviceUuid, const std::string& characteristicUuid) {
    return textOf(uuidOf(serviceUuid)) + "|" + textOf(uuidOf(characteristicUuid));
}

BleCentralException notConnected() {
    return {BleErrorKind::deviceDisconnected, "not connected"};
}

// Apple's platforms hide the address and give a device UUID instead, so that serves as the id
// there. The result is the key of known_, seen_ and connections_.
std::string deviceIdOf(const QBluetoothDeviceInfo& info) {
    if (!info.address().isNull()) {
        return info.address().toString().toStdString();
    }
    return info.deviceUuid().toString(QUuid::WithoutBraces).toStdString();
}

// BlueZ falls back to the address, written with dashes, as the alias of a device that
// advertised no name; that is no name.
bool isAddressOnly(const QString& name, const QString& address) {
    // QBluetoothAddress writes its address with colons, so the dashes are changed before
    // comparing. The comparison ignores case.
    QString normalised = name.trimmed();
    normalised.replace(QLatin1Char('-'), QLatin1Char(':'));
    return normalised.compare(address, Qt::CaseInsensitive) == 0;
}

// Drops control characters, such as zero bytes that pad a name, and code points that are no
// characters. Trimming comes last, so a blank in front of the padding goes as well: "Meter", a
// blank and two zero bytes give "Meter".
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

// The characteristics are known only after the service's details were discovered, so
// onServiceState() calls this for settled services. One whose discovery failed is listed with
// whatever Qt has for it.
BleService serviceOf(const QLowEnergyService& service) {
    BleService result{textOf(service.serviceUuid()), {}};
    for (const auto& characteristic : service.characteristics()) {
        result.characteristics.push_back(
            {textOf(characteristic.uuid()), propertiesOf(characteristic.properties())});
    }
    return result;
}

// Qt's text may be empty; the description then stands alone, without a colon after it.
std::string withDetail(const char* what, const QString& text) {
    return text.isEmpty() ? what : std::string(what) + "：" + text.toStdString();
}

}  // namespace

QtBleCentral::Connection::Connection(EventLoop& loop, BleConnection id)
    : identity(std::move(id)), writes(loop, operationTimeout), states(loop) {}

QtBleCentral::QtBleCentral(EventLoop& loop, const QBluetoothAddress& localAdapter, QObject* parent)
    : QObject(parent), loop_(loop), localAdapter_(localAdapter), scanResults_(loop) {
    // These two are closed from the start and shared: characteristicValues() and
    // connectionStates() hand them out for a connection that is no longer live, so callers get a
    // valid reference in either case.
    endedValues_.close();
    endedStates_.close();
}

// Qt objects are torn down here, while the records their signals look up still exist.
QtBleCentral::~QtBleCentral() {
    if (agent_) {
        // Disconnected before the deletion, so that a signal sent while the agent goes down cannot
        // reach this half-destroyed object.
        QObject::disconnect(agent_, nullptr, this, nullptr);
        delete agent_.data();
    }
    for (auto& [id, connection] : connections_) {
        // The controller is held by a pointer that turns null when Qt deletes the object, hence
        // the test before each use.
        if (connection->controller) {
            QObject::disconnect(connection->controller, nullptr, this, nullptr);
            delete connection->controller.data();
        }
    }
    // Controllers whose link was still going down have left connections_ and are found only here.
    for (auto& [id, closing] : closing_) {
        if (closing->controller) {
            QObject::disconnect(closing->controller, nullptr, this, nullptr);
            delete closing->controller.data();
        }
    }
}

// Sorts Qt's scan errors into the kinds callers act on. The named kinds carry Qt's text as it is;
// the rest become "other", with a description in front since the kind alone says nothing.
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

// The counterpart of scanError() for a connection. Errors without a case of their own, such as
// UnknownError and NetworkError, end as "other" with a description.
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
    // The agent is made once and kept for later scans. Connecting its signals on each scan would
    // report every device several times.
    if (!agent_) {
        agent_ = new QBluetoothDeviceDiscoveryAgent(localAdapter_, this);
        // Runs until stopped; the caller decides how long a scan lasts.
        agent_->setLowEnergyDiscoveryTimeout(0);
        // First sightings and updates take the same path, since onDeviceSeen() merges each report
        // into what is already known of the device.
        QObject::connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                         [this](const QBluetoothDeviceInfo& info) { onDeviceSeen(info); });
        QObject::connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                         [this](const QBluetoothDeviceInfo& info) { onDeviceSeen(info); });
        QObject::connect(agent_, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                         [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                             // An error raised inside start() is thrown by startScan() itself;
                             // sending it to the listeners too would report it twice. Errors that
                             // come later have no caller left and go out through scanResults_.
                             if (!startingScan_) {
                                 scanResults_.emitError(std::make_exception_ptr(
                                     scanError(error, agent_ ? agent_->errorString() : QString())));
                             }
                         });
    }
    // Set before the agent starts, because onDeviceSeen() reads the filter for each report.
    filter_ = std::move(filter);
    // A scan keeps only what it reports itself; a sensor listed by the previous scan is
    // connected by its address.
    seen_.clear();
    known_.clear();
    // start() does nothing on an agent that is still active, so a running scan is stopped first.
    if (agent_->isActive()) {
        agent_->stop();
    }
    startingScan_ = true;
    agent_->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    startingScan_ = false;
    // Every backend reports a missing or switched-off adapter inside start().
    if (agent_->error() != QBluetoothDeviceDiscoveryAgent::NoError) {
        throw scanError(agent_->error(), agent_->errorString());
    }
    co_return;
}

// Keeps known_ and seen_, so a device found by the scan can still be connected from its stored
// information afterwards. Stopping when no scan runs does nothing.
Task<void> QtBleCentral::stopScan() {
    if (agent_ && agent_->isActive()) {
        agent_->stop();
    }
    co_return;
}

void QtBleCentral::onDeviceSeen(const QBluetoothDeviceInfo& info) {
    // Devices that speak only classic Bluetooth cannot be connected here and are dropped.
    if (!info.coreConfigurations().testFlag(QBluetoothDeviceInfo::LowEnergyCoreConfiguration)) {
        return;
    }
    const std::string id = deviceIdOf(info);
    // Stored ahead of the service filter, so connectToDevice() can use what Qt told about the
    // device even when the filter held it back.
    known_[id] = info;

    // The record grows over the scan, because one report rarely holds everything. A first report
    // with strength -60 and no name, followed by one with a name and strength 0, leaves a record
    // with the name and -60.
    BleAdvertisement& ad = seen_[id];
    ad.deviceId = id;
    const QString name = info.name();
    if (!name.isEmpty() && !isAddressOnly(name, info.address().toString())) {
        ad.rawName = name.toStdString();
        // A name of blanks alone cleans to an empty one, which is no name.
        ad.name = cleaned(name).toStdString();
    }
    // Qt reports 0 for an unknown strength.
    if (info.rssi() != 0) {
        ad.rssi = info.rssi();
    }
    // Adds to the UUIDs already seen instead of replacing them, and skips duplicates; a later
    // report without services takes nothing away.
    for (const auto& uuid : info.serviceUuids()) {
        auto text = textOf(uuid);
        if (std::find(ad.serviceUuids.begin(), ad.serviceUuids.end(), text) ==
            ad.serviceUuids.end()) {
            ad.serviceUuids.push_back(std::move(text));
        }
    }

    // Qt scans unfiltered, so the service filter applies here.
    const auto& wanted = filter_.serviceUuids;
    // Judges the collected UUIDs, not just those of this report: once a wanted service has been
    // seen, later reports of the device pass too. An empty filter lets everything through, and one
    // matching service is enough.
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

QtBleCentral::Connection* QtBleCentral::live(const BleConnection& identity) {
    // Finding the device id is not enough. The identity also holds the number of the attempt, so a
    // signal or timer of attempt 1 finds nothing once attempt 2 has taken the entry.
    const auto found = connections_.find(identity.deviceId);
    if (found == connections_.end() || found->second->identity != identity) {
        return nullptr;
    }
    return found->second.get();
}

// Stricter than live(): the link must be up as well, so an attempt still under way throws. The
// reference points into a record that end() may drop, so look the connection up again after a
// co_await instead of keeping it.
QtBleCentral::Connection& QtBleCentral::connected(const BleConnection& identity) {
    Connection* connection = live(identity);
    if (connection == nullptr || !connection->connected || !connection->controller) {
        throw notConnected();
    }
    return *connection;
}

// Clears away whatever the device still has, creates a controller, and waits for the first of its
// connected signal, an error, a disconnection or the timeout.
Task<BleConnection> QtBleCentral::connectToDevice(std::string deviceId) {
    // BlueZ keeps one link per device: an earlier connection closed after this one started
    // would take this one down with it, so it is closed first.
    end(deviceId, BleCentralException(BleErrorKind::deviceDisconnected, "connected again"));
    // Looked up afresh in each round, since the map may change while this waits: another closing
    // for the same device may have begun in the meantime.
    for (auto found = closing_.find(deviceId); found != closing_.end();
         found = closing_.find(deviceId)) {
        // Copied out, because finishClosing() takes the record off the map before it completes the
        // completer.
        Completer<void> closed = found->second->closed;
        co_await closed.task();
        // Another caller may have connected the device during the wait. Its connection is ended as
        // well, which may add a closing for the next round to wait for.
        end(deviceId, BleCentralException(BleErrorKind::deviceDisconnected, "connected again"));
    }

    QBluetoothDeviceInfo info;
    // What the scan delivered is preferred. Without it the id is read as an address.
    if (const auto found = known_.find(deviceId); found != known_.end()) {
        info = found->second;
    } else {
        info = QBluetoothDeviceInfo(QBluetoothAddress(QString::fromStdString(deviceId)), {}, 0);
        // A scanned device has this mark already, as onDeviceSeen() lets no other through; one
        // built from its address has to be given it.
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    }
    // Without a chosen adapter Qt picks one. The controller becomes a child of this object, though
    // end() and the destructor normally delete it earlier.
    QLowEnergyController* controller =
        localAdapter_.isNull() ? QLowEnergyController::createCentral(info, this)
                               : QLowEnergyController::createCentral(info, localAdapter_, this);
    if (controller == nullptr) {
        throw BleCentralException(BleErrorKind::notSupported, "no Bluetooth LE controller");
    }

    // A fresh number for each attempt is what lets live() tell this connection from earlier ones
    // to the same device.
    const BleConnection identity{deviceId, ++lastGeneration_};
    // The slot is free: nothing has suspended since the last call of end(), so no live record is
    // overwritten.
    auto& entry = connections_[deviceId];
    entry = std::make_unique<Connection>(loop_, identity);
    entry->controller = controller;
    Completer<BleConnection> connecting(loop_);
    entry->connecting = connecting;
    // Dropping the attempt by end() also closes the controller, so a device that answers after the
    // timeout does not stay linked.
    entry->timeout = loop_.startTimer(operationTimeout, [this, identity] {
        if (live(identity) != nullptr) {
            end(identity.deviceId, BleCentralException(BleErrorKind::connectionTimeout, "connect"));
        }
    });

    QObject::connect(controller, &QLowEnergyController::connected, this,
                     [this, identity] { onConnected(identity); });
    QObject::connect(controller, &QLowEnergyController::disconnected, this,
                     [this, identity] { onDisconnected(identity); });
    QObject::connect(controller, &QLowEnergyController::errorOccurred, this,
                     [this, identity](QLowEnergyController::Error error) {
                         onControllerError(identity, error);
                     });
    QObject::connect(controller, &QLowEnergyController::discoveryFinished, this,
                     [this, identity] { onServicesFound(identity); });

    // Called after the record is complete and the signals are connected, because a backend may
    // report an outcome from within this call.
    controller->connectToDevice();
    co_return co_await connecting.task();
}

void QtBleCentral::onConnected(const BleConnection& identity) {
    Connection* connection = live(identity);
    if (connection == nullptr) {
        return;
    }
    // Set before the waiting task is told, so that connected() accepts the connection as soon as
    // the caller goes on.
    connection->connected = true;
    connection->timeout.cancel();
    if (connection->connecting) {
        // Copied and cleared before completing, so the attempt no longer counts as pending
        // whatever the completion sets off. onControllerError() relies on that to tell an attempt
        // from an established link.
        Completer<BleConnection> connecting = *connection->connecting;
        connection->connecting.reset();
        connecting.complete(identity);
    }
    connection->states.emit(true);
}

// Also covers a link lost before it was established: end() then fails the waiting
// connectToDevice() with this error. When this side closed the connection, the signal is no longer
// connected.
void QtBleCentral::onDisconnected(const BleConnection& identity) {
    if (live(identity) != nullptr) {
        end(identity.deviceId,
            BleCentralException(BleErrorKind::deviceDisconnected, "disconnected"));
    }
}

void QtBleCentral::onControllerError(const BleConnection& identity,
                                     QLowEnergyController::Error error) {
    Connection* connection = live(identity);
    if (connection == nullptr || !connection->controller) {
        return;
    }
    // Taken before end(), which hands the controller over to close().
    const auto failure = controllerError(error, connection->controller->errorString());
    if (connection->connecting) {
        // An attempt that failed is dropped whole; the platform reports no disconnection.
        end(identity.deviceId, failure);
    } else if (connection->discovering) {
        // A failed discovery leaves the link up. An error with neither an attempt nor a discovery
        // pending is passed over, and a lost link comes through onDisconnected().
        fail(*connection, failure);
    }
}

// Gives the error to whatever waits on the connection: the attempt, the discovery and the pending
// writes. It leaves the link and the record alone, which is why a discovery timeout can use it
// without disconnecting.
void QtBleCentral::fail(Connection& connection, const BleCentralException& failure) {
    // Connecting and discovery share this one timer, as they follow each other.
    connection.timeout.cancel();
    const auto error = std::make_exception_ptr(failure);
    // Cleared before the error is delivered, so each waiting task is settled once.
    if (connection.connecting) {
        Completer<BleConnection> connecting = *connection.connecting;
        connection.connecting.reset();
        connecting.completeError(error);
    }
    if (connection.discovering) {
        Completer<std::vector<BleService>> discovering = *connection.discovering;
        connection.discovering.reset();
        discovering.completeError(error);
    }
    connection.writes.failAll(error);
}

// The way a connection leaves connections_, whether it was closed, lost, timed out or replaced. It
// does nothing for a device without an entry.
void QtBleCentral::end(const std::string& deviceId, const BleCentralException& failure) {
    const auto found = connections_.find(deviceId);
    if (found == connections_.end()) {
        return;
    }
    // Freed in a later step: this may run inside a call that still uses the record.
    std::shared_ptr<Connection> gone = std::move(found->second);
    // Erased before anyone is told, so that live() already finds nothing when a listener or a
    // resumed task comes back in.
    connections_.erase(found);
    loop_.post([gone] {});

    // The service objects live until their controller is deleted, which can be later; until then
    // their signals must not reach this object.
    for (const auto& entry : gone->services) {
        if (entry.service) {
            QObject::disconnect(entry.service, nullptr, this, nullptr);
        }
    }
    // Comes before fail(), so that closing_ already holds the link when the failed task goes on. A
    // task that connects again at once then waits for the link to go down.
    if (gone->controller) {
        close(deviceId, gone->controller);
    }
    fail(*gone, failure);
    // Listeners hear "false" only after a "true": an attempt that never got through ends without a
    // state change.
    if (gone->connected) {
        gone->states.emit(false);
    }
}

// Sees the controller through to its end after its connection record is gone. connectToDevice()
// waits on the entry made here before it opens a new link.
void QtBleCentral::close(const std::string& deviceId, QLowEnergyController* controller) {
    QObject::disconnect(controller, nullptr, this, nullptr);
    // There is no link to wait for. It is deleted later, because this may run inside one of the
    // controller's own signals.
    if (controller->state() == QLowEnergyController::UnconnectedState) {
        controller->deleteLater();
        return;
    }
    // One closing controller per device is waited for; an older one is let go.
    finishClosing(deviceId);
    auto& closing = closing_[deviceId];
    closing = std::make_unique<Closing>(Closing{controller, Completer<void>(loop_), {}});
    // A stack that never confirms the disconnection must not hold up the next connection for ever.
    closing->timeout =
        loop_.startTimer(closeTimeout, [this, deviceId] { finishClosing(deviceId); });
    QObject::connect(controller, &QLowEnergyController::stateChanged, this,
                     [this, deviceId](QLowEnergyController::ControllerState state) {
                         if (state == QLowEnergyController::UnconnectedState) {
                             finishClosing(deviceId);
                         }
                     });
    // An error counts as the end too, since a state change may not follow it.
    QObject::connect(controller, &QLowEnergyController::errorOccurred, this,
                     [this, deviceId] { finishClosing(deviceId); });
    // Last, because the state may change inside this call: the entry, the timer and the handlers
    // have to be in place by then, and the entry may be gone when it returns.
    controller->disconnectFromDevice();
}

// The state change, an error and the timeout all lead here. The first one takes the entry, and the
// later ones find nothing and return.
void QtBleCentral::finishClosing(const std::string& deviceId) {
    const auto found = closing_.find(deviceId);
    if (found == closing_.end()) {
        return;
    }
    // Taken off the map before completing, so that the loop in connectToDevice() no longer finds
    // it.
    std::unique_ptr<Closing> closing = std::move(found->second);
    closing_.erase(found);
    if (closing->controller) {
        // Once disconnected, this controller cannot end the wait for a newer one of the same
        // device, whose handlers go by the same id.
        QObject::disconnect(closing->controller, nullptr, this, nullptr);
        closing->controller->deleteLater();
    }
    closing->closed.complete();
}

// Returns without waiting for the link to go down; a later connectToDevice() does that waiting.
// The identity of a replaced connection is ignored, so an old holder cannot close the new link.
Task<void> QtBleCentral::disconnectFromDevice(BleConnection connection) {
    if (live(connection) != nullptr) {
        end(connection.deviceId,
            BleCentralException(BleErrorKind::deviceDisconnected, "disconnected"));
    }
    co_return;
}

// The reference belongs to the connection's record, which is freed in a later step of the loop
// after end() has sent the last state.
Broadcast<bool>& QtBleCentral::connectionStates(const BleConnection& connection) {
    Connection* current = live(connection);
    return current != nullptr ? current->states : endedStates_;
}

// --- services -------------------------------------------------------------------------------

Task<std::vector<BleService>> QtBleCentral::discoverServices(BleConnection identity,
                                                             std::chrono::milliseconds timeout) {
    Connection& connection = connected(identity);
    Completer<std::vector<BleService>> discovered(loop_);
    // Set before the discovery starts, since onServicesFound() and onServiceState() return at once
    // when none is pending.
    connection.discovering = discovered;
    // The timer stands for the whole discovery, the list of services and their details together.
    // When it fires, the discovery fails and the link stays up.
    connection.timeout = loop_.startTimer(timeout, [this, identity] {
        if (Connection* late = live(identity)) {
            fail(*late, BleCentralException(BleErrorKind::connectionTimeout, "service discovery"));
        }
    });
    // A controller in this state has its list already and will not send discoveryFinished again,
    // so the handler is called directly.
    if (connection.controller->state() == QLowEnergyController::DiscoveredState) {
        onServicesFound(identity);
    } else {
        connection.controller->discoverServices();
    }
    co_return co_await discovered.task();
}

// The second half of the discovery: creates an object for each service Qt found and asks for its
// details. The result is put together in onServiceState().
void QtBleCentral::onServicesFound(const BleConnection& identity) {
    Connection* connection = live(identity);
    if (connection == nullptr || !connection->controller || !connection->discovering) {
        return;
    }
    QLowEnergyController* controller = connection->controller;
    for (const auto& uuid : controller->services()) {
        // The controller becomes the parent, so the service object is deleted along with it. Qt
        // gives null for a service it cannot create, which is then left out.
        QLowEnergyService* service = controller->createServiceObject(uuid, controller);
        if (service != nullptr) {
            connection->services.push_back({service});
            // Connected before the details are asked for, so that no state change is missed.
            watch(identity, service);
        }
    }
    // BlueZ's backend may finish a service's details at once; every service is listed first so
    // that the first one finished does not end the discovery alone.
    std::vector<QPointer<QLowEnergyService>> services;
    // Works on a copy of the pointers, because discoverDetails() may send signals that change the
    // connection while the loop runs. A service deleted meanwhile shows as null in the copy.
    for (const auto& entry : connection->services) {
        services.push_back(entry.service);
    }
    for (const auto& service : services) {
        if (service) {
            // Values are never read: the sensors speak only through notifications.
            service->discoverDetails(QLowEnergyService::SkipValueDiscovery);
        }
    }
    // Needed for a device without services: no state change would ever come, and the discovery
    // ends here with an empty list.
    onServiceState(identity);
}

// Routes the signals of one service to the handlers, each with the identity of the connection they
// belong to.
void QtBleCentral::watch(const BleConnection& identity, QLowEnergyService* service) {
    QObject::connect(service, &QLowEnergyService::stateChanged, this,
                     [this, identity] { onServiceState(identity); });
    QObject::connect(service, &QLowEnergyService::errorOccurred, this,
                     [this, identity, service](QLowEnergyService::ServiceError error) {
                         onServiceError(identity, service, error);
                     });
    QObject::connect(
        service, &QLowEnergyService::characteristicChanged, this,
        [this, identity, service](const QLowEnergyCharacteristic& c, const QByteArray& value) {
            Connection* connection = live(identity);
            if (connection == nullptr) {
                return;
            }
            // A value is passed on only when characteristicValues() was asked for that
            // characteristic before; otherwise it is dropped.
            const auto found =
                connection->values.find(valueKey(textOf(service->serviceUuid()), textOf(c.uuid())));
            if (found != connection->values.end()) {
                found->second->emit(Bytes(value.begin(), value.end()));
            }
        });
    QObject::connect(service, &QLowEnergyService::descriptorWritten, this,
                     [this, identity, service](const QLowEnergyDescriptor& descriptor) {
                         onDescriptorWritten(identity, service, descriptor);
                     });
    QObject::connect(
        service, &QLowEnergyService::characteristicWritten, this,
        [this, identity, service](const QLowEnergyCharacteristic& c) {
            // The target is built the same way as in write(), which is how the confirmation finds
            // the write that waits for it.
            if (Connection* connection = live(identity)) {
                connection->writes.confirm({textOf(service->serviceUuid()), textOf(c.uuid()),
                                            PendingGattWrites::Kind::value});
            }
        });
}

// Ends the discovery once every service has settled. Called on each state change, it starts its
// list anew each time: with two of three services done it returns, and the change of the third
// sends out all three.
void QtBleCentral::onServiceState(const BleConnection& identity) {
    Connection* connection = live(identity);
    if (connection == nullptr || !connection->discovering) {
        return;
    }
    std::vector<BleService> result;
    for (auto& entry : connection->services) {
        // A service object that Qt has deleted is left out rather than waited for.
        if (!entry.service) {
            continue;
        }
        const auto state = entry.service->state();
        // Stays true once set, so a service that onServiceError() gave up on does not hold back
        // the others, whatever its state. An invalid service will deliver no details either and
        // counts as done.
        entry.settled = entry.settled || state == QLowEnergyService::RemoteServiceDiscovered ||
                        state == QLowEnergyService::InvalidService;
        if (!entry.settled) {
            return;
        }
        result.push_back(serviceOf(*entry.service));
    }
    // The timer is stopped and the pending mark cleared before the result goes out, so neither a
    // timeout nor another state change can settle the same discovery twice.
    connection->timeout.cancel();
    Completer<std::vector<BleService>> discovered = *connection->discovering;
    connection->discovering.reset();
    discovered.complete(std::move(result));
}

Task<int> QtBleCentral::requestMtu(BleConnection identity, int desiredMtu) {
    // Qt cannot ask for an MTU; the stack negotiates one by itself.
    Q_UNUSED(desiredMtu);
    // Qt gives -1 for an unknown MTU, which becomes 0 here. It is read before the wait, as the
    // connection may be gone afterwards.
    const int reported = std::max(connected(identity).controller->mtu(), 0);
    const std::optional<int> negotiated = co_await negotiatedMtu(identity);
    // The stack's own figure goes before Qt's: 247 from BlueZ wins over a reported 0, and without
    // one Qt's value stands.
    co_return negotiated.value_or(reported);
}

// Qt 6.4 talks to BlueZ over D-Bus and never learns the MTU there; BlueZ publishes it itself.
Task<std::optional<int>> QtBleCentral::negotiatedMtu(BleConnection identity) {
#if defined(Q_OS_LINUX)
    // On Linux a device is known by its address, so the id can be passed on as the address BlueZ
    // lists.
    co_return co_await readBluezMtu(loop_, QString::fromStdString(identity.deviceId),
                                    localAdapter_);
#else
    Q_UNUSED(identity);
    // Leaves requestMtu() with the value Qt reported.
    co_return std::nullopt;
#endif
}

// --- characteristics ------------------------------------------------------------------------

Broadcast<BleCentral::Bytes>& QtBleCentral::characteristicValues(
    const BleCharacteristicAddress& address) {
    // Asks for a live record, not for an established link or a discovered service, so a listener
    // can be in place before setNotify() is called. Values that arrive before the first call for a
    // characteristic are lost.
    Connection* connection = live(address.connection);
    if (connection == nullptr) {
        return endedValues_;
    }
    // Created on first use and then shared by later callers for the same characteristic, whichever
    // way they write its UUIDs.
    auto& values = connection->values[valueKey(address.serviceUuid, address.characteristicUuid)];
    if (!values) {
        values = std::make_unique<Broadcast<Bytes>>(loop_);
    }
    return *values;
}

// Finds a service by UUID, the first one when several share it. Before the discovery the list is
// empty, so the search throws "not found".
QtBleCentral::Service& QtBleCentral::service(Connection& connection,
                                             const std::string& serviceUuid) {
    const QBluetoothUuid wanted = uuidOf(serviceUuid);
    for (auto& entry : connection.services) {
        if (entry.service && entry.service->serviceUuid() == wanted) {
            return entry;
        }
    }
    throw BleCentralException(BleErrorKind::notFound, "service " + serviceUuid);
}

Task<void> QtBleCentral::setNotify(BleCharacteristicAddress address, bool enabled) {
    Connection& connection = connected(address.connection);
    QLowEnergyService* gatt = service(connection, address.serviceUuid).service;
    const QLowEnergyCharacteristic characteristic =
        gatt->characteristic(uuidOf(address.characteristicUuid));
    if (!characteristic.isValid()) {
        throw BleCentralException(BleErrorKind::notFound,
                                  "characteristic " + address.characteristicUuid);
    }
    // Notifications are switched by writing the characteristic's client configuration descriptor.
    // A characteristic without one cannot be subscribed to.
    const QLowEnergyDescriptor configuration = characteristic.clientCharacteristicConfiguration();
    if (!configuration.isValid()) {
        throw BleCentralException(BleErrorKind::notSupported, "no client configuration");
    }
    QByteArray value = QLowEnergyCharacteristic::CCCDDisable;
    if (enabled) {
        // Notifications are preferred when the characteristic offers them; indications, which the
        // device has confirmed one by one, are the alternative.
        value = characteristic.properties().testFlag(QLowEnergyCharacteristic::Notify)
                    ? QLowEnergyCharacteristic::CCCDEnableNotification
                    : QLowEnergyCharacteristic::CCCDEnableIndication;
    }
    // onDescriptorWritten() builds the same three parts from Qt's signal. They have to agree, or
    // the write would never be confirmed.
    const PendingGattWrites::Target target(textOf(gatt->serviceUuid()),
                                           textOf(characteristic.uuid()),
                                           PendingGattWrites::Kind::clientConfiguration);
    // A descriptor write is always confirmed, hence the true. The lambda refers to locals of this
    // coroutine, which last as long as the co_await does.
    co_await connection.writes.write(target, true,
                                     [&] { gatt->writeDescriptor(configuration, value); });
}

void QtBleCentral::onDescriptorWritten(const BleConnection& identity, QLowEnergyService* service,
                                       const QLowEnergyDescriptor& descriptor) {
    Connection* connection = live(identity);
    if (connection == nullptr) {
        return;
    }
    // Qt names only the descriptor; its characteristic is the one it configures.
    for (const auto& characteristic : service->characteristics()) {
        // A descriptor that configures none of the service's characteristics confirms nothing.
        if (characteristic.clientCharacteristicConfiguration() == descriptor) {
            connection->writes.confirm({textOf(service->serviceUuid()),
                                        textOf(characteristic.uuid()),
                                        PendingGattWrites::Kind::clientConfiguration});
            return;
        }
    }
}

// Checks the link, the service and the characteristic in turn and throws before anything is sent
// when one is missing.
Task<void> QtBleCentral::write(BleCharacteristicAddress address, Bytes value,
                               bool withoutResponse) {
    Connection& connection = connected(address.connection);
    QLowEnergyService* gatt = service(connection, address.serviceUuid).service;
    const QLowEnergyCharacteristic characteristic =
        gatt->characteristic(uuidOf(address.characteristicUuid));
    if (!characteristic.isValid()) {
        throw BleCentralException(BleErrorKind::notFound,
                                  "characteristic " + address.characteristicUuid);
    }
    // Copies the bytes into Qt's type; the cast only changes how they are viewed, from unsigned to
    // plain characters.
    const QByteArray bytes(reinterpret_cast<const char*>(value.data()),
                           static_cast<qsizetype>(value.size()));
    // Qt confirms no write without response, and it never resets a service's last error: only
    // an error signalled during the call belongs to this write.
    const auto mode = withoutResponse ? QLowEnergyService::WriteWithoutResponse
                                      : QLowEnergyService::WriteWithResponse;
    const PendingGattWrites::Target target(
        textOf(gatt->serviceUuid()), textOf(characteristic.uuid()), PendingGattWrites::Kind::value);
    // The second argument says whether to wait for a confirmation: with a response,
    // characteristicWritten brings it, while without one nothing would ever come.
    co_await connection.writes.write(
        target, !withoutResponse, [&] { gatt->writeCharacteristic(characteristic, bytes, mode); });
}

// Qt reports failed writes and failed detail discoveries through the same signal, so this first
// offers the error to the pending writes and then to the discovery.
void QtBleCentral::onServiceError(const BleConnection& identity, QLowEnergyService* service,
                                  QLowEnergyService::ServiceError error) {
    Connection* connection = live(identity);
    if (connection == nullptr) {
        return;
    }
    // Stays empty for an error that does not tell which kind of write failed.
    std::optional<PendingGattWrites::Kind> kind;
    if (error == QLowEnergyService::DescriptorWriteError) {
        kind = PendingGattWrites::Kind::clientConfiguration;
    } else if (error == QLowEnergyService::CharacteristicWriteError) {
        kind = PendingGattWrites::Kind::value;
    }
    const char* text = kind == PendingGattWrites::Kind::clientConfiguration ? "设置特征值通知失败"
                                                                            : "写入特征值失败";
    // True means a waiting write has taken the error, and the discovery is then left untouched.
    if (connection->writes.fail(
            textOf(service->serviceUuid()), kind,
            std::make_exception_ptr(BleCentralException(BleErrorKind::other, text)))) {
        return;
    }
    // No write waits for it: a service whose detail discovery failed ends its part of the
    // discovery.
    for (auto& entry : connection->services) {
        if (entry.service == service) {
            entry.settled = true;
        }
    }
    // Checks whether this was the last service awaited. With no discovery pending it does nothing.
    onServiceState(identity);
}

}  // namespace quorvel
