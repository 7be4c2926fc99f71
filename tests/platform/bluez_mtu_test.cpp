/*
 * Checks how bluezMtuOf finds a connection's MTU in a tree of BlueZ objects, without a D-Bus
 * service or a Bluetooth adapter. BluezTree builds the nested map from object path to interface to
 * properties through chained calls. Each case hands its tree to the lookup with a device address
 * and an adapter address, and expects either the number or nothing. The adapters are in the tree
 * from the start, while devices and characteristics are added case by case.
 */
#include "platform/bluez_mtu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvel {
namespace {

const QString sensor = QStringLiteral("00:AA:01:00:00:00");
// The path and the address name the same adapter in two ways: devices refer to it by path, callers
// choose it by address. Only the adapter's own object in the tree links the two.
const QString adapterPath = QStringLiteral("/org/bluez/hci1");
const QString otherAdapterPath = QStringLiteral("/org/bluez/hci0");
const QBluetoothAddress adapter(QStringLiteral("00:AA:01:01:00:01"));
const QBluetoothAddress otherAdapter(QStringLiteral("00:AA:01:00:00:00"));

// BlueZ's tree for one sensor seen by two local adapters, as GetManagedObjects lists it.
class BluezTree {
public:
    BluezTree() {
        addAdapter(adapterPath, adapter);
        addAdapter(otherAdapterPath, otherAdapter);
    }

    // Adds the device as seen by one adapter. The same address under another adapter gets a
    // different path and so a second, separate entry.
    BluezTree& device(const QString& under, const QString& address) {
        objects_[QDBusObjectPath(pathOf(under, address))][QStringLiteral("org.bluez.Device1")] = {
            {QStringLiteral("Address"), address},
            {QStringLiteral("Adapter"), QVariant::fromValue(QDBusObjectPath(under))}};
        // Returning the tree lets calls be chained on a temporary. The finished tree is then
        // copied into its case, so nothing refers to the temporary afterwards.
        return *this;
    }

    // Adds only the characteristic, not its device, so a case calls device() as well. The name is
    // both the last part of the path and the UUID value. With nullopt the MTU property is left out
    // altogether, which differs from a property holding a value of the wrong kind.
    BluezTree& characteristic(const QString& under, const QString& address, const QString& name,
                              std::optional<QVariant> mtu) {
        QVariantMap properties{{QStringLiteral("UUID"), name}};
        if (mtu) {
            properties.insert(QStringLiteral("MTU"), *mtu);
        }
        // For char000b under hci1 the key is
        // /org/bluez/hci1/dev_00_AA_01_00_00_00/service000a/char000b. The path alone ties a
        // characteristic to its device and adapter, since its properties name neither.
        objects_[QDBusObjectPath(pathOf(under, address) + QStringLiteral("/service000a/") + name)]
                [QStringLiteral("org.bluez.GattCharacteristic1")] = properties;
        return *this;
    }

    [[nodiscard]] const BluezObjects& objects() const { return objects_; }

private:
    static QString pathOf(const QString& under, const QString& address) {
        // replace() changes the string it is called on, so it works on a copy of the address.
        // Colons become underscores because a D-Bus object path may not contain colons.
        return under + QStringLiteral("/dev_") +
               QString(address).replace(QLatin1Char(':'), QLatin1Char('_'));
    }

    void addAdapter(const QString& path, const QBluetoothAddress& address) {
        objects_[QDBusObjectPath(path)][QStringLiteral("org.bluez.Adapter1")] = {
            {QStringLiteral("Address"), address.toString()}};
    }

    BluezObjects objects_;
};

TEST(BluezMtu, TheDevicesCharacteristicsOnTheChosenAdapterGiveTheMtu) {
    // BlueZ gives the MTU as an unsigned 16-bit number, so the variant holds that type and not an
    // int.
    const auto ushort = [](int value) { return QVariant::fromValue(static_cast<quint16>(value)); };
    const struct {
        const char* name;
        BluezTree tree;
        QString device;
        // A default-constructed address stands for no choice of adapter, and then the device may
        // be found under either one.
        QBluetoothAddress adapter;
        std::optional<int> mtu;
    } cases[] = {
        {"the negotiated MTU",
         BluezTree()
             .device(adapterPath, sensor)
             .characteristic(adapterPath, sensor, "char000b", ushort(517)),
         sensor, adapter, 517},
        {"addresses compare without regard to case",
         BluezTree()
             .device(adapterPath, sensor)
             .characteristic(adapterPath, sensor, "char000b", ushort(247)),
         sensor.toLower(), adapter, 247},
        {"any adapter when none is chosen",
         BluezTree()
             .device(otherAdapterPath, sensor)
             .characteristic(otherAdapterPath, sensor, "char000b", ushort(185)),
         sensor, QBluetoothAddress(), 185},
        {"the same device under another adapter is another link",
         BluezTree()
             .device(otherAdapterPath, sensor)
             .characteristic(otherAdapterPath, sensor, "char000b", ushort(517))
             .device(adapterPath, sensor)
             .characteristic(adapterPath, sensor, "char000b", ushort(23)),
         sensor, adapter, 23},
        {"another device's MTU is not ours",
         BluezTree()
             .device(adapterPath, sensor)
             .device(adapterPath, "C4:DE:E2:10:20:30")
             .characteristic(adapterPath, "C4:DE:E2:10:20:30", "char000b", ushort(517)),
         sensor, adapter, std::nullopt},
        {"a BlueZ without the MTU property",
         BluezTree()
             .device(adapterPath, sensor)
             .characteristic(adapterPath, sensor, "char000b", std::nullopt),
         sensor, adapter, std::nullopt},
        {"an unusable value",
         BluezTree()
             .device(adapterPath, sensor)
             .characteristic(adapterPath, sensor, "char000b", QVariant(QStringLiteral("x"))),
         sensor, adapter, std::nullopt},
        {"no such device", BluezTree(), sensor, adapter, std::nullopt},
        {"no device address", BluezTree().device(adapterPath, sensor), QString(), adapter,
         std::nullopt},
    };
    for (const auto& c : cases) {
        // EXPECT lets the remaining cases run after a mismatch, and the name tells which one
        // failed.
        EXPECT_EQ(bluezMtuOf(c.tree.objects(), c.device, c.adapter), c.mtu) << c.name;
    }
}

}  // namespace
}  // namespace quorvel
