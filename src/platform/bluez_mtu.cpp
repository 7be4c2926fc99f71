/*
 * Finds the ATT MTU of a connected device in the objects BlueZ publishes on the system bus.
 * readBluezMtu() fetches the whole object tree in one asynchronous call and hands it to
 * bluezMtuOf(), which does the search without touching the bus. The search first collects the
 * paths of the matching devices and then looks at the characteristics below them. Whatever goes
 * wrong on the way ends as an empty result, not as an exception.
 */
#include "platform/bluez_mtu.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <algorithm>

#include "base/completer.h"

namespace quorvel {

namespace {

// BlueZ answers at once; a bus that does not must not hold up connecting.
constexpr int replyTimeoutMs = 3000;

// An object path arrives in its own D-Bus type, which QVariant does not turn into a string by
// itself; a plain string is accepted too.
QString pathOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>()) {
        return value.value<QDBusObjectPath>().path();
    }
    return value.toString();
}

QBluetoothAddress addressOf(const QVariantMap& properties) {
    return QBluetoothAddress(properties.value(QStringLiteral("Address")).toString());
}

}  // namespace

std::optional<int> bluezMtuOf(const BluezObjects& objects, const QString& deviceAddress,
                              const QBluetoothAddress& adapter) {
    const QString deviceInterface = QStringLiteral("org.bluez.Device1");
    const QString adapterInterface = QStringLiteral("org.bluez.Adapter1");
    const QString characteristicInterface = QStringLiteral("org.bluez.GattCharacteristic1");
    const QBluetoothAddress wanted(deviceAddress);
    // Text that is no address parses to a null one, which must not be matched against objects
    // whose own address is missing or unreadable.
    if (wanted.isNull()) {
        return std::nullopt;
    }

    // More than one path can match, because each local adapter has its own object for the same
    // remote device.
    QStringList devicePaths;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const QVariantMap device = object.value().value(deviceInterface);
        // Objects without the device interface, such as adapters and services, give an empty map
        // here.
        if (device.isEmpty() || addressOf(device) != wanted) {
            continue;
        }
        if (!adapter.isNull()) {
            // The device names its adapter by path, so the adapter's address has to be looked up
            // in that other object.
            const QDBusObjectPath adapterPath(pathOf(device.value(QStringLiteral("Adapter"))));
            if (addressOf(objects.value(adapterPath).value(adapterInterface)) != adapter) {
                continue;
            }
        }
        // The closing slash keeps one path from matching another that merely begins with it:
        // "/a/dev_1/" is no prefix of "/a/dev_10/service".
        devicePaths.append(object.key().path() + QLatin1Char('/'));
    }

    std::optional<int> mtu;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const QString path = object.key().path();
        const bool ofDevice =
            std::any_of(devicePaths.cbegin(), devicePaths.cend(),
                        [&](const QString& prefix) { return path.startsWith(prefix); });
        // A missing interface or property gives an invalid QVariant, for which toInt() leaves
        // isNumber false.
        const QVariant value =
            object.value().value(characteristicInterface).value(QStringLiteral("MTU"));
        bool isNumber = false;
        const int characteristicMtu = value.toInt(&isNumber);
        if (ofDevice && isNumber && characteristicMtu > 0) {
            // Takes the largest value when characteristics differ: 23 and 247 give 247.
            mtu = std::max(mtu.value_or(0), characteristicMtu);
        }
    }
    return mtu;
}

Task<std::optional<int>> readBluezMtu(EventLoop& loop, QString deviceAddress,
                                      QBluetoothAddress adapter) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        co_return std::nullopt;
    }
    // QtDBus can unpack the nested maps of the reply only after both types are registered.
    // Registering them again on a later call does no harm.
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
    qDBusRegisterMetaType<BluezObjects>();
    const auto request = QDBusMessage::createMethodCall(
        QStringLiteral("org.bluez"), QStringLiteral("/"),
        QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));

    Completer<std::optional<int>> read(loop);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(request, replyTimeoutMs));
    // The callback holds its own copies of the completer and the arguments, so it does not depend
    // on the coroutine's locals.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [read, deviceAddress, adapter](QDBusPendingCallWatcher* call) mutable {
                         // Deleted later, since the watcher is still sending the signal that runs
                         // this.
                         call->deleteLater();
                         const QDBusPendingReply<BluezObjects> reply = *call;
                         // A timeout counts as an error reply as well, so the waiting task is
                         // resumed in either case.
                         read.complete(reply.isError()
                                           ? std::nullopt
                                           : bluezMtuOf(reply.value(), deviceAddress, adapter));
                     });
    co_return co_await read.task();
}

}  // namespace quorvel
