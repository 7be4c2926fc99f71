#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/broadcast.h"
#include "base/task.h"

namespace quorvel {

// One advertisement seen while scanning.
struct BleAdvertisement {
    // The platform's device identifier (the address on Windows and Linux).
    std::string deviceId;
    // The advertised name with surrounding blanks and control characters removed.
    std::optional<std::string> name;
    // The advertised name as received.
    std::optional<std::string> rawName;
    // dBm.
    std::optional<int> rssi;
    std::vector<std::string> serviceUuids;
};

// What a scan reports. Only devices that advertise one of `serviceUuids` pass; an empty list lets
// everything through.
struct BleScanFilter {
    std::vector<std::string> serviceUuids;
};

struct BleCharacteristicProperties {
    bool notify = false;
    bool indicate = false;
    bool write = false;
    bool writeWithoutResponse = false;
};

struct BleCharacteristic {
    std::string uuid;
    BleCharacteristicProperties properties;
};

struct BleService {
    std::string uuid;
    std::vector<BleCharacteristic> characteristics;
};

// One connection to one device. Every connect opens a new one, so the calls of a link whose
// connection has ended never reach a later connection to the same device.
struct BleConnection {
    std::string deviceId;
    std::uint64_t generation = 0;

    bool operator==(const BleConnection&) const = default;
};

// One characteristic of one connection, with the UUIDs as the platform reported them.
struct BleCharacteristicAddress {
    BleConnection connection;
    std::string serviceUuid;
    std::string characteristicUuid;
};

// The Bluetooth LE central role of the platform, reduced to what the sensors need. Failures are
// exceptions whose text names their kind (see BleCentralException). Every call is made from the
// event loop's thread; results, values and connection changes arrive as events on it. Calls for a
// connection that has ended fail as disconnected, and their streams stay silent.
class BleCentral {
public:
    using Bytes = std::vector<std::uint8_t>;

    BleCentral() = default;
    BleCentral(const BleCentral&) = delete;
    BleCentral& operator=(const BleCentral&) = delete;
    virtual ~BleCentral() = default;

    // Every advertisement that passes the running scan's filter, for the life of the central;
    // a scan that fails after it started reports the failure here.
    virtual Broadcast<BleAdvertisement>& scanResults() = 0;
    // Completes once scanning runs; it runs until stopScan().
    virtual Task<void> startScan(BleScanFilter filter) = 0;
    virtual Task<void> stopScan() = 0;

    // Completes with a new connection once connected. An earlier connection to the device
    // still open is closed first.
    virtual Task<BleConnection> connectToDevice(std::string deviceId) = 0;
    // The services with their characteristics; fails after `timeout`.
    virtual Task<std::vector<BleService>> discoverServices(BleConnection connection,
                                                           std::chrono::milliseconds timeout) = 0;
    // The negotiated ATT MTU, or 0 when the platform does not tell.
    virtual Task<int> requestMtu(BleConnection connection, int desiredMtu) = 0;

    // Values the characteristic notifies or indicates while the connection lasts.
    virtual Broadcast<Bytes>& characteristicValues(const BleCharacteristicAddress& address) = 0;
    // Turns the characteristic's notifications on (indications where it offers only those) or
    // off.
    virtual Task<void> setNotify(BleCharacteristicAddress address, bool enabled) = 0;
    virtual Task<void> write(BleCharacteristicAddress address, Bytes value,
                             bool withoutResponse) = 0;

    // Closes the connection; does nothing once it has ended.
    virtual Task<void> disconnectFromDevice(BleConnection connection) = 0;
    // false when the connection is lost or closed.
    virtual Broadcast<bool>& connectionStates(const BleConnection& connection) = 0;
};

}  // namespace quorvel
