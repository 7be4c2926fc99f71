/*
 * Plays a Bluetooth central in memory, with preset peripherals and failures, and records the
 * calls, writes and notifications that pass through it. Most operations note the call, await one
 * step, and only then look up the device, throw its preset failure or act. Every connect starts a
 * new generation, and broadcasts are kept per generation, so old handles stay apart from new
 * links. requestMtu creates a link's demo sensor, so it has to come before control notifications
 * are enabled if the sensor is to be subscribed.
 */
#include "tests/support/fake_ble_central.h"

#include <algorithm>
#include <cctype>

#include "base/completer.h"
#include "data/transport/ble_central_exception.h"
#include "data/transport/ble_transport.h"

namespace quorvel::testing {

namespace {

std::string lowerCase(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The generation keeps reconnects apart: the third connection, to device A1, has the key A1#3, and
// its characteristic ABCD has A1#3/abcd.
std::string keyOf(const BleConnection& connection) {
    return connection.deviceId + "#" + std::to_string(connection.generation);
}

std::string keyOf(const BleConnection& connection, const std::string& characteristicUuid) {
    return keyOf(connection) + "/" + lowerCase(characteristicUuid);
}

}  // namespace

// The sensors' callbacks hold a bare pointer to this object, so they are stopped before its
// members are destroyed.
FakeBleCentral::~FakeBleCentral() {
    for (auto& [id, link] : links_) {
        if (link.sensor) {
            link.sensor->stop();
        }
    }
}

std::vector<BleService> FakeBleCentral::sensorLayout(BleCharacteristicProperties control,
                                                     bool upperCase) {
    // The bool parameter hides the function of the same name, hence the qualified call.
    const auto spell = [upperCase](const char* uuid) {
        return upperCase ? testing::upperCase(uuid) : std::string(uuid);
    };
    BleCharacteristicProperties measurement;
    measurement.notify = true;
    // The first service has no characteristics, so code that takes the first one instead of
    // searching by UUID finds nothing to use.
    return {
        BleService{"0000180a-0000-1000-8000-00805f9b34fb", {}},
        BleService{spell(BleTransport::serviceUuid),
                   {BleCharacteristic{spell(BleTransport::measurementUuid), measurement},
                    BleCharacteristic{spell(BleTransport::controlUuid), control}}},
    };
}

// The completer is complete before it is awaited, so no test has to finish it. Links can change
// across this await, which is why callers look them up afterwards.
Task<void> FakeBleCentral::nextStep() {
    Completer<void> step(loop_);
    step.complete();
    co_await step.task();
}

// An unknown id throws notFound. The operations call this inside their coroutine, so the error
// reaches whoever awaits the task.
FakeBleCentral::Peripheral& FakeBleCentral::peripheral(const std::string& id) {
    const auto found = peripherals_.find(id);
    if (found == peripherals_.end()) {
        throw BleCentralException(BleErrorKind::notFound, "no device " + id);
    }
    return found->second;
}

// Null means that the device has no link or that the handle is out of date. After a reconnect from
// generation 1 to 2, a call that still holds generation 1 gets null here, not the new link.
FakeBleCentral::Link* FakeBleCentral::live(const BleConnection& connection) {
    const auto found = links_.find(connection.deviceId);
    if (found == links_.end() || found->second.connection != connection) {
        return nullptr;
    }
    return &found->second;
}

// Null until requestMtu has run on the current link, and also for a peripheral without a demo
// device.
DemoSensor* FakeBleCentral::sensor(const std::string& id) {
    const auto found = links_.find(id);
    return found == links_.end() ? nullptr : found->second.sensor.get();
}

// Sends on the current link whether or not notifications are enabled; the sensor's callbacks check
// that themselves. A device without a link makes at() throw.
void FakeBleCentral::notify(const std::string& id, const char* characteristicUuid, Bytes value) {
    notifications.push_back(value);
    characteristicValues({links_.at(id).connection, BleTransport::serviceUuid, characteristicUuid})
        .emit(std::move(value));
}

Task<void> FakeBleCentral::startScan(BleScanFilter filter) {
    calls.emplace_back("startScan");
    co_await nextStep();
    if (scanFailure) {
        std::rethrow_exception(scanFailure);
    }
    // The filter is kept only when the scan starts, so a failed start leaves the previous one in
    // place.
    scanFilter = std::move(filter);
}

Task<void> FakeBleCentral::stopScan() {
    calls.emplace_back("stopScan");
    // Unlike the other preset failures, this one is thrown before the step is awaited.
    if (stopScanFailure) {
        std::rethrow_exception(stopScanFailure);
    }
    co_await nextStep();
}

Task<BleConnection> FakeBleCentral::connectToDevice(std::string deviceId) {
    calls.push_back("connect " + deviceId);
    co_await nextStep();
    const Peripheral& device = peripheral(deviceId);
    if (device.connectFailure) {
        std::rethrow_exception(device.connectFailure);
    }
    // Coming after the failure checks, this leaves an existing link alone when the new attempt
    // fails. Otherwise the old generation is told false before the new one is told true.
    dropConnection(deviceId);
    const BleConnection connection{deviceId, ++lastGeneration_};
    links_[deviceId] = Link{};
    links_[deviceId].connection = connection;
    connectionStates(connection).emit(true);
    co_return connection;
}

Task<std::vector<BleService>> FakeBleCentral::discoverServices(BleConnection connection,
                                                               std::chrono::milliseconds timeout) {
    const std::string deviceId = connection.deviceId;
    calls.push_back("discover " + deviceId + " " + std::to_string(timeout.count()));
    co_await nextStep();
    const Peripheral& device = peripheral(deviceId);
    if (device.discoveryFailure) {
        std::rethrow_exception(device.discoveryFailure);
    }
    if (live(connection) == nullptr) {
        throw BleCentralException(BleErrorKind::deviceDisconnected, "not connected");
    }
    co_return device.services;
}

Task<int> FakeBleCentral::requestMtu(BleConnection connection, int desiredMtu) {
    const std::string deviceId = connection.deviceId;
    calls.push_back("mtu " + deviceId + " " + std::to_string(desiredMtu));
    co_await nextStep();
    const Peripheral& device = peripheral(deviceId);
    Link* current = live(connection);
    if (current == nullptr) {
        throw BleCentralException(BleErrorKind::deviceDisconnected, "not connected");
    }
    Link& link = *current;
    // A refused exchange leaves the default MTU of 23.
    link.mtu = device.mtu.value_or(23);
    // The sensor is created even when the exchange is refused, with frames sized for an MTU of 23,
    // so a caller that carries on after the error still has a working peripheral. A repeated
    // exchange keeps the existing sensor.
    if (device.device && !link.sensor) {
        // A real peripheral bounds its frames by the negotiated MTU just as the central does.
        link.sensor = std::make_shared<DemoSensor>(
            loop_, *device.device, BleTransport::maxFramePayloadFor(link.mtu),
            [this, deviceId](Bytes frame) {
                if (links_.at(deviceId).controlNotifies) {
                    notify(deviceId, BleTransport::controlUuid, std::move(frame));
                }
            },
            [this, deviceId](Bytes frame) {
                if (links_.at(deviceId).measurementNotifies) {
                    notify(deviceId, BleTransport::measurementUuid, std::move(frame));
                }
            });
    }
    if (!device.mtu) {
        throw BleCentralException(BleErrorKind::notSupported, "MTU exchange refused");
    }
    co_return link.mtu;
}

// The stream is created by whoever asks first, listener or sender. Lower-casing the UUID in the
// key lets an upper-case layout and the constants in BleTransport share one stream.
Broadcast<BleCentral::Bytes>& FakeBleCentral::characteristicValues(
    const BleCharacteristicAddress& address) {
    auto& values = values_[keyOf(address.connection, address.characteristicUuid)];
    if (!values) {
        values = std::make_unique<Broadcast<Bytes>>(loop_);
    }
    return *values;
}

// The address is taken by value so that it outlives the caller's copy across the await.
Task<void> FakeBleCentral::setNotify(BleCharacteristicAddress address, bool enabled) {
    calls.push_back(std::string("notify ") + (enabled ? "on " : "off ") +
                    address.characteristicUuid);
    co_await nextStep();
    const Peripheral& device = peripheral(address.connection.deviceId);
    if (device.notifyFailure) {
        std::rethrow_exception(device.notifyFailure);
    }
    Link* current = live(address.connection);
    if (current == nullptr) {
        throw BleCentralException(BleErrorKind::deviceDisconnected, "not connected");
    }
    Link& link = *current;
    const auto uuid = lowerCase(address.characteristicUuid);
    // These comparisons work only while the BleTransport constants are in lower case.
    if (uuid == BleTransport::measurementUuid) {
        link.measurementNotifies = enabled;
    } else if (uuid == BleTransport::controlUuid) {
        // The flag is set before subscribe(), because the control callback drops frames while it
        // is off. Without a sensor only the flag changes, and a sensor created later is not
        // subscribed by that.
        link.controlNotifies = enabled;
        if (enabled && link.sensor) {
            link.sensor->subscribe();
        }
    } else {
        throw BleCentralException(BleErrorKind::notFound, "no characteristic " + uuid);
    }
}

Task<void> FakeBleCentral::write(BleCharacteristicAddress address, Bytes value,
                                 bool withoutResponse) {
    // Recorded before any check, so writes that fail are listed too. The response flag is only
    // recorded and does not affect the outcome.
    writes.push_back({address.characteristicUuid, value, withoutResponse});
    co_await nextStep();
    if (const auto& failure = peripheral(address.connection.deviceId).writeFailure) {
        std::rethrow_exception(failure);
    }
    Link* current = live(address.connection);
    if (current == nullptr) {
        throw BleCentralException(BleErrorKind::deviceDisconnected, "not connected");
    }
    // Only control writes reach the sensor; a write to another characteristic succeeds without
    // effect.
    if (current->sensor && lowerCase(address.characteristicUuid) == BleTransport::controlUuid) {
        current->sensor->receiveControl(value);
    }
}

Task<void> FakeBleCentral::disconnectFromDevice(BleConnection connection) {
    calls.push_back("disconnect " + connection.deviceId);
    co_await nextStep();
    // A late disconnect from an earlier generation is ignored and cannot cut the link that
    // replaced it.
    if (live(connection) != nullptr) {
        dropConnection(connection.deviceId);
    }
}

void FakeBleCentral::dropConnection(const std::string& id) {
    const auto found = links_.find(id);
    if (found == links_.end()) {
        return;
    }
    if (found->second.sensor) {
        // Stopping comes before erasing, because the sensor's callbacks look the link up with
        // at(), which throws once it is gone.
        found->second.sensor->stop();
    }
    // A copy is needed because erasing destroys the link that holds the connection. Listeners are
    // told last, when live() already returns null for it.
    const BleConnection connection = found->second.connection;
    links_.erase(found);
    connectionStates(connection).emit(false);
}

Broadcast<bool>& FakeBleCentral::connectionStates(const BleConnection& connection) {
    auto& states = connections_[keyOf(connection)];
    if (!states) {
        states = std::make_unique<Broadcast<bool>>(loop_);
    }
    return *states;
}

}  // namespace quorvel::testing
