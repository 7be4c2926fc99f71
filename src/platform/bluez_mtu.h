#pragma once

#include <QBluetoothAddress>
#include <QDBusObjectPath>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "base/event_loop.h"
#include "base/task.h"

namespace quorvel {

// BlueZ's objects as org.freedesktop.DBus.ObjectManager.GetManagedObjects gives them: each
// object's interfaces with their properties.
using BluezObjects = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;

// The ATT MTU BlueZ negotiated with the device: the MTU property of the device's GATT
// characteristic objects. A non-null `adapter` takes only the device as that local adapter sees
// it. Nothing when BlueZ publishes none.
[[nodiscard]] std::optional<int> bluezMtuOf(const BluezObjects& objects,
                                            const QString& deviceAddress,
                                            const QBluetoothAddress& adapter);

// Asks BlueZ on the system bus; nothing when it cannot be asked or does not tell.
Task<std::optional<int>> readBluezMtu(EventLoop& loop, QString deviceAddress,
                                      QBluetoothAddress adapter);

}  // namespace quorvel
