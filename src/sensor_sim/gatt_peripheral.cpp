/*
 * Presents a simulated sensor as a Bluetooth LE peripheral through BlueZ on the system D-Bus.
 * start() exports an object tree and registers it; once that succeeds, advertising begins and is
 * renewed by a timer. bluetoothd then calls back into handleMessage(), which answers property
 * queries and passes characteristic calls on. The first subscription creates the DemoSensor,
 * control writes go into it, and its frames leave through notify(). When both subscriptions are
 * off the sensor is destroyed. shutDown() undoes the registrations and should come before
 * destruction, since the destructor only stops the sensor.
 */
#include "sensor_sim/gatt_peripheral.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <exception>

namespace quorvel {

namespace {

using InterfaceMap = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;

const QString serviceUuid = QStringLiteral("d7a50001-6b1e-4c2a-9f3d-1a2b3c4d5e6f");
const QString measurementUuid = QStringLiteral("d7a50002-6b1e-4c2a-9f3d-1a2b3c4d5e6f");
const QString controlUuid = QStringLiteral("d7a50003-6b1e-4c2a-9f3d-1a2b3c4d5e6f");

const QString bluez = QStringLiteral("org.bluez");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString objectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString serviceInterface = QStringLiteral("org.bluez.GattService1");
const QString characteristicInterface = QStringLiteral("org.bluez.GattCharacteristic1");
const QString advertisementInterface = QStringLiteral("org.bluez.LEAdvertisement1");

// The paths below are built from one another, so their order matters: statics in one file are
// initialised from top to bottom.
const QString rootPath = QStringLiteral("/org/quorvel/sim");
const QString servicePath = rootPath + QStringLiteral("/service0");
const QString measurementPath = servicePath + QStringLiteral("/char0");
const QString controlPath = servicePath + QStringLiteral("/char1");
const QString advertisementPath = rootPath + QStringLiteral("/advertisement0");

// Without a reported MTU the link has the Bluetooth default of 23: 20 bytes of notification,
// 8 of them frame header and CRC.
constexpr int defaultPayload = 12;
constexpr int largestPayload = 236;
constexpr int attOverheadAndFrame = 3 + 8;

// bluetoothd forgets an advertisement's report when a central starts scanning after it; sending
// it again every two seconds lets a late scan see the device.
constexpr int advertisementRefreshMs = 2000;

// Turns a link MTU into the payload that fits one frame. For example, 23 gives 23 - 11 = 12, 185
// gives 174, 247 gives 236, and 517 gives 506, which is cut to 236. An MTU of 0 stands for "not
// reported" and gives the default.
int payloadForMtu(unsigned mtu) {
    if (mtu == 0) {
        return defaultPayload;
    }
    return std::clamp(static_cast<int>(mtu) - attOverheadAndFrame, defaultPayload, largestPayload);
}

// A dictionary argument arrives from D-Bus still marshalled inside the variant; qdbus_cast unpacks
// it, where a plain toMap() would find nothing.
QVariantMap optionsOf(const QVariant& argument) {
    return qdbus_cast<QVariantMap>(argument);
}

void reportFailure(const char* what, const QDBusError& error) {
    std::fprintf(stderr, "quorvel-sensor-sim: %s: %s\n", what, qPrintable(error.message()));
}

}  // namespace

GattPeripheral::GattPeripheral(EventLoop& loop, DemoSpec spec, QString adapterPath)
    : loop_(loop),
      spec_(std::move(spec)),
      adapterPath_(std::move(adapterPath)),
      bus_(QDBusConnection::systemBus()),
      maxFramePayload_(defaultPayload) {
    // QtDBus can only marshal these nested maps once they are registered. The reply to
    // GetManagedObjects needs this when sending, and disconnectCentrals() when reading.
    qDBusRegisterMetaType<InterfaceMap>();
    qDBusRegisterMetaType<ManagedObjects>();
    advertisementRefresh_.setInterval(advertisementRefreshMs);
    QObject::connect(&advertisementRefresh_, &QTimer::timeout, this, [this] {
        // A connected central needs no advertisement, and restarting it would disturb the link.
        if (!measurementNotifying_ && !controlNotifying_) {
            registerAdvertisement();
        }
    });
}

GattPeripheral::~GattPeripheral() {
    if (device_) {
        device_->stop();
    }
}

// Returns false only when the bus is missing or the objects cannot be exported. True means that
// registration was requested, not that it succeeded: a later refusal is just printed, and then
// neither advertising nor the refresh timer starts. Needs a running Qt event loop afterwards, for
// the reply and for the calls from bluetoothd.
bool GattPeripheral::start() {
    if (!bus_.isConnected()) {
        std::fprintf(stderr, "quorvel-sensor-sim: no system bus: %s\n",
                     qPrintable(bus_.lastError().message()));
        return false;
    }
    // SubPath sends calls for the root and all paths below it to handleMessage(). The export has
    // to come before RegisterApplication, because bluetoothd reads the tree while it handles that
    // call.
    if (!bus_.registerVirtualObject(rootPath, this, QDBusConnection::SubPath)) {
        std::fprintf(stderr, "quorvel-sensor-sim: cannot export %s\n", qPrintable(rootPath));
        return false;
    }
    // bluetoothd ignores a peripheral's advertisement unless the adapter is general-discoverable.
    setAdapterProperty(QStringLiteral("Powered"), true);
    // Zero means no time limit, and it is set first so that a limit left on the adapter does not
    // end the discoverable mode. The U matters: the property is an unsigned 32-bit value on the
    // bus, and a plain 0 would be sent as a signed one.
    setAdapterProperty(QStringLiteral("DiscoverableTimeout"), 0U);
    setAdapterProperty(QStringLiteral("Discoverable"), true);

    // Asynchronous: bluetoothd reads the objects back from this thread while registering.
    auto application = QDBusMessage::createMethodCall(bluez, adapterPath_,
                                                      QStringLiteral("org.bluez.GattManager1"),
                                                      QStringLiteral("RegisterApplication"));
    application << QVariant::fromValue(QDBusObjectPath(rootPath)) << QVariantMap{};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(application), this);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            if (call->isError()) {
                reportFailure("registering the GATT service", call->error());
                return;
            }
            std::printf("quorvel-sensor-sim: serving %s (%s) on %s\n", spec_.model.c_str(),
                        spec_.serialNumber.c_str(), qPrintable(adapterPath_));
            std::fflush(stdout);
            // Advertising waits for the service, so that a central drawn by the advertisement
            // finds the service when it connects.
            registerAdvertisement();
            advertisementRefresh_.start();
        });
    return true;
}

// Undoes start() with blocking calls, so the requests have been answered or have timed out on
// return. Each wait is bounded: 2 seconds for listing the devices, 3 for each one disconnected and
// 2 for each of the two withdrawals. Errors are ignored, as there may be nothing left to withdraw.
void GattPeripheral::shutDown() {
    // Stopped first, so that no later tick advertises again.
    advertisementRefresh_.stop();
    disconnectCentrals();
    if (device_) {
        device_->stop();
        device_.reset();
    }
    const auto advertising = QStringLiteral("org.bluez.LEAdvertisingManager1");
    auto unadvertise = QDBusMessage::createMethodCall(bluez, adapterPath_, advertising,
                                                      QStringLiteral("UnregisterAdvertisement"));
    unadvertise << QVariant::fromValue(QDBusObjectPath(advertisementPath));
    bus_.call(unadvertise, QDBus::Block, 2000);
    auto unregister = QDBusMessage::createMethodCall(bluez, adapterPath_,
                                                     QStringLiteral("org.bluez.GattManager1"),
                                                     QStringLiteral("UnregisterApplication"));
    unregister << QVariant::fromValue(QDBusObjectPath(rootPath));
    bus_.call(unregister, QDBus::Block, 2000);
    // The objects go last: they stay exported until bluetoothd has been told to drop them.
    bus_.unregisterObject(rootPath, QDBusConnection::UnregisterTree);
}

// Waits up to 5 seconds for the reply. A failure is printed but not returned, so start() carries
// on with the adapter as it is.
void GattPeripheral::setAdapterProperty(const QString& name, const QVariant& value) {
    auto set = QDBusMessage::createMethodCall(bluez, adapterPath_, propertiesInterface,
                                              QStringLiteral("Set"));
    // Set takes its value as a D-Bus variant. Without the QDBusVariant wrapper the bare boolean or
    // number would be sent, and the call's signature would not match.
    set << QStringLiteral("org.bluez.Adapter1") << name << QVariant::fromValue(QDBusVariant(value));
    const auto reply = bus_.call(set, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "quorvel-sensor-sim: setting %s on %s: %s\n", qPrintable(name),
                     qPrintable(adapterPath_), qPrintable(reply.errorMessage()));
    }
}

// Withdraws the advertisement and registers it again, both without waiting. The two calls go out
// on one connection and so reach bluetoothd in this order; the other way round, the new
// registration would be the one withdrawn. Only the second reply is watched, and an error there is
// printed while the timer goes on trying.
void GattPeripheral::registerAdvertisement() {
    const auto advertising = QStringLiteral("org.bluez.LEAdvertisingManager1");
    auto unregister = QDBusMessage::createMethodCall(bluez, adapterPath_, advertising,
                                                     QStringLiteral("UnregisterAdvertisement"));
    unregister << QVariant::fromValue(QDBusObjectPath(advertisementPath));
    // The first time there is nothing to withdraw; that error is expected.
    bus_.asyncCall(unregister);
    auto registration = QDBusMessage::createMethodCall(bluez, adapterPath_, advertising,
                                                       QStringLiteral("RegisterAdvertisement"));
    registration << QVariant::fromValue(QDBusObjectPath(advertisementPath)) << QVariantMap{};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(registration), this);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this,
                     [](QDBusPendingCallWatcher* call) {
                         call->deleteLater();
                         if (call->isError()) {
                             reportFailure("advertising", call->error());
                         }
                     });
}

// Disconnects the devices that BlueZ lists as connected on this adapter, whether or not they
// subscribed here. If the list cannot be fetched it returns quietly, so that shutDown() can go on.
void GattPeripheral::disconnectCentrals() {
    auto objects = QDBusMessage::createMethodCall(
        bluez, QStringLiteral("/"), objectManagerInterface, QStringLiteral("GetManagedObjects"));
    const auto reply = bus_.call(objects, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return;
    }
    const auto managed = qdbus_cast<ManagedObjects>(reply.arguments().constFirst());
    for (auto it = managed.cbegin(); it != managed.cend(); ++it) {
        // The list also holds adapters, services and other objects. Those have no Device1 entry,
        // so they yield an empty map, in which Connected reads as false, and are skipped.
        const auto device = it.value().value(QStringLiteral("org.bluez.Device1"));
        if (device.value(QStringLiteral("Adapter")).value<QDBusObjectPath>().path() ==
                adapterPath_ &&
            device.value(QStringLiteral("Connected")).toBool()) {
            auto disconnect = QDBusMessage::createMethodCall(bluez, it.key().path(),
                                                             QStringLiteral("org.bluez.Device1"),
                                                             QStringLiteral("Disconnect"));
            bus_.call(disconnect, QDBus::Block, 3000);
        }
    }
}

// The one source of property values, for GetManagedObjects as well as for Get and GetAll, so the
// answers agree. The Notifying values are those at the moment of the call. An unknown path gives
// an empty map.
QVariantMap GattPeripheral::propertiesOf(const QString& path) const {
    if (path == servicePath) {
        return {{QStringLiteral("UUID"), serviceUuid}, {QStringLiteral("Primary"), true}};
    }
    if (path == measurementPath) {
        return {{QStringLiteral("UUID"), measurementUuid},
                {QStringLiteral("Service"), QVariant::fromValue(QDBusObjectPath(servicePath))},
                {QStringLiteral("Flags"), QStringList{QStringLiteral("notify")}},
                {QStringLiteral("Notifying"), measurementNotifying_}};
    }
    if (path == controlPath) {
        return {{QStringLiteral("UUID"), controlUuid},
                {QStringLiteral("Service"), QVariant::fromValue(QDBusObjectPath(servicePath))},
                {QStringLiteral("Flags"),
                 QStringList{QStringLiteral("write"), QStringLiteral("write-without-response"),
                             QStringLiteral("notify")}},
                {QStringLiteral("Notifying"), controlNotifying_}};
    }
    if (path == advertisementPath) {
        return {{QStringLiteral("Type"), QStringLiteral("peripheral")},
                {QStringLiteral("ServiceUUIDs"), QStringList{serviceUuid}},
                {QStringLiteral("LocalName"), QString::fromStdString(spec_.model)},
                {QStringLiteral("Discoverable"), true}};
    }
    return {};
}

// Returns true once the call has been answered here. False leaves it to QtDBus, which replies with
// an error.
bool GattPeripheral::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    const auto path = message.path();
    const auto interface = message.interface();
    const auto member = message.member();

    if (interface == objectManagerInterface && member == QStringLiteral("GetManagedObjects")) {
        // The advertisement is not listed, because it is registered by its own path in
        // registerAdvertisement().
        ManagedObjects objects;
        objects.insert(QDBusObjectPath(servicePath),
                       {{serviceInterface, propertiesOf(servicePath)}});
        objects.insert(QDBusObjectPath(measurementPath),
                       {{characteristicInterface, propertiesOf(measurementPath)}});
        objects.insert(QDBusObjectPath(controlPath),
                       {{characteristicInterface, propertiesOf(controlPath)}});
        connection.send(message.createReply(QVariant::fromValue(objects)));
        return true;
    }
    if (interface == propertiesInterface) {
        // The path alone selects the properties, as each of these objects has one interface of its
        // own. A Set call matches neither branch below and ends in false: the properties are
        // read-only.
        const auto properties = propertiesOf(path);
        if (member == QStringLiteral("GetAll")) {
            connection.send(message.createReply(QVariant::fromValue(properties)));
            return true;
        }
        // The arguments are the interface name and then the property name.
        if (member == QStringLiteral("Get") && message.arguments().size() == 2) {
            const auto name = message.arguments().at(1).toString();
            if (properties.contains(name)) {
                connection.send(
                    message.createReply(QVariant::fromValue(QDBusVariant(properties.value(name)))));
            } else {
                connection.send(message.createErrorReply(
                    QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), name));
            }
            return true;
        }
        return false;
    }
    // bluetoothd sends this when it drops the advertisement. There is nothing to free here, and
    // the next refresh registers it again.
    if (interface == advertisementInterface && member == QStringLiteral("Release")) {
        connection.send(message.createReply());
        return true;
    }
    if (interface == characteristicInterface && (path == measurementPath || path == controlPath)) {
        handleCharacteristic(message, path == measurementPath);
        return true;
    }
    return false;
}

// Sends exactly one reply on every path, because handleMessage() reports the call as handled
// whatever happens here. A write to the measurement characteristic, or one without its two
// arguments, falls through to NotSupported.
void GattPeripheral::handleCharacteristic(const QDBusMessage& message, bool isMeasurement) {
    const auto member = message.member();
    const auto arguments = message.arguments();
    if (member == QStringLiteral("StartNotify")) {
        startNotifying(isMeasurement);
        bus_.send(message.createReply());
        return;
    }
    if (member == QStringLiteral("StopNotify")) {
        stopNotifying(isMeasurement);
        bus_.send(message.createReply());
        return;
    }
    if (member == QStringLiteral("ReadValue")) {
        bus_.send(message.createReply(QByteArray()));
        return;
    }
    if (member == QStringLiteral("WriteValue") && !isMeasurement && arguments.size() == 2) {
        const auto options = optionsOf(arguments.at(1));
        // A missing option reads as 0 and leaves the payload alone. With the default of 12, a
        // first write with MTU 185 raises it to 174, and further writes at 185 change nothing.
        // This happens before the check for a device, so the size is kept for a sensor created
        // later.
        const auto mtu = options.value(QStringLiteral("mtu")).toUInt();
        if (mtu != 0 && payloadForMtu(mtu) != maxFramePayload_) {
            maxFramePayload_ = payloadForMtu(mtu);
            if (device_) {
                device_->setMaxFramePayload(maxFramePayload_);
            }
            std::printf("quorvel-sensor-sim: link MTU %u, frame payload %d\n", mtu,
                        maxFramePayload_);
            std::fflush(stdout);
        }
        // The sensor exists only while at least one characteristic is notifying, so a central has
        // to subscribe before it writes.
        if (!device_) {
            bus_.send(message.createErrorReply(QStringLiteral("org.bluez.Error.NotPermitted"),
                                               QStringLiteral("notifications are off")));
            return;
        }
        // The span below points into this array, so it has to live until receiveControl() returns.
        const auto value = arguments.at(0).toByteArray();
        // An exception becomes an error reply to the writer; otherwise it would escape into Qt's
        // message dispatch.
        try {
            device_->receiveControl(std::span(reinterpret_cast<const std::uint8_t*>(value.data()),
                                              static_cast<std::size_t>(value.size())));
        } catch (const std::exception& error) {
            bus_.send(message.createErrorReply(QStringLiteral("org.bluez.Error.Failed"),
                                               QString::fromUtf8(error.what())));
            return;
        }
        bus_.send(message.createReply());
        return;
    }
    bus_.send(message.createErrorReply(QStringLiteral("org.bluez.Error.NotSupported"), member));
}

void GattPeripheral::startNotifying(bool isMeasurement) {
    (isMeasurement ? measurementNotifying_ : controlNotifying_) = true;
    // The second subscription only sets its flag and shares the running sensor. The flag is set
    // before subscribe() below, so frames sent during that call are not dropped.
    if (device_) {
        return;
    }
    // The two callbacks look alike, so their order is easy to swap: control frames first,
    // measurements second. Each checks its flag per frame, so frames for a characteristic that is
    // not subscribed are dropped.
    device_ = std::make_shared<DemoSensor>(
        loop_, spec_, maxFramePayload_,
        [this](DemoSensor::Bytes frame) {
            if (controlNotifying_) {
                notify(controlPath, frame);
            }
        },
        [this](DemoSensor::Bytes frame) {
            if (measurementNotifying_) {
                notify(measurementPath, frame);
            }
        });
    device_->subscribe();
    std::printf("quorvel-sensor-sim: a central subscribed\n");
    std::fflush(stdout);
}

// With both characteristics on, stopping one leaves the sensor running for the other; stopping the
// second destroys it. A repeated stop finds no device and returns early.
void GattPeripheral::stopNotifying(bool isMeasurement) {
    (isMeasurement ? measurementNotifying_ : controlNotifying_) = false;
    if (measurementNotifying_ || controlNotifying_ || !device_) {
        return;
    }
    // The central left: the next one meets a freshly started device.
    device_->stop();
    device_.reset();
    // The MTU belonged to the link that ended, so the next central starts from 12 again until a
    // write reports its own.
    maxFramePayload_ = defaultPayload;
    std::printf("quorvel-sensor-sim: the central unsubscribed\n");
    std::fflush(stdout);
}

// BlueZ takes a change of the characteristic's Value property as the data to notify. The signal
// carries the interface, the changed values and an empty list of invalidated names.
void GattPeripheral::notify(const QString& path, const DemoSensor::Bytes& bytes) {
    auto changed =
        QDBusMessage::createSignal(path, propertiesInterface, QStringLiteral("PropertiesChanged"));
    const QByteArray value(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<qsizetype>(bytes.size()));
    changed << characteristicInterface << QVariantMap{{QStringLiteral("Value"), value}}
            << QStringList{};
    bus_.send(changed);
}

// No introspection XML is offered; handleMessage() matches interfaces and members by name and does
// not need it.
QString GattPeripheral::introspect(const QString& /*path*/) const {
    return {};
}

}  // namespace quorvel
