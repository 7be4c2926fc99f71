/*
 * Turns advertisements into discovered sensors and a chosen sensor into a ready BleSensorLink.
 * Scan results flow through mapDevice() into the discoveries stream, independently of the calls
 * that start and stop the scan. connect() ends the scan, connects, checks the sensor's services
 * and settles the frame size before it builds the link. Platform errors that reach the caller or
 * the stream pass through friendlyError(), which picks the sentence by searching the error's text.
 */
#include "data/transport/ble_transport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "data/transport/ble_sensor_link.h"
#include "data/transport/sensor_transport_exception.h"

namespace quorvel {

namespace {

constexpr int attOverhead = 3;
constexpr int frameOverhead = 8;
constexpr int minFramePayload = 12;
// 247 - 3 - 8 = 236: an MTU granted at desiredMtu gives exactly this limit.
constexpr int maxFramePayload = 236;

std::string lowerCase(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Ignores letter case, since platforms may report UUIDs in either. The result points into
// `services` and is valid only as long as that vector is unchanged; null means no match.
const BleService* findService(const std::vector<BleService>& services) {
    const auto wanted = lowerCase(BleTransport::serviceUuid);
    const auto found = std::find_if(services.begin(), services.end(), [&](const BleService& s) {
        return lowerCase(s.uuid) == wanted;
    });
    return found == services.end() ? nullptr : &*found;
}

const BleCharacteristic* findCharacteristic(const BleService& service, const char* uuid) {
    const auto wanted = lowerCase(uuid);
    const auto& all = service.characteristics;
    const auto found = std::find_if(all.begin(), all.end(), [&](const BleCharacteristic& c) {
        return lowerCase(c.uuid) == wanted;
    });
    return found == all.end() ? nullptr : &*found;
}

// Tested in order; an empty marker is unused.
struct FriendlyText {
    std::array<std::string_view, 2> markers;
    std::string_view message;
};

// The first entry with a marker anywhere in the text wins, so order matters: "deviceDisconnected:
// service not found" gives the sentence for a disconnection, not the one for a missing device.
constexpr std::array<FriendlyText, 6> friendlyTexts{{
    {{"notSupported", "not supported"}, "当前浏览器或系统不支持此蓝牙操作"},
    {{"bluetoothNotAvailable", "bluetoothNotEnabled"}, "蓝牙未开启或不可用，请检查系统蓝牙设置"},
    {{"bluetoothNotAllowed", "bluetoothUnauthorized"}, "蓝牙权限被拒绝，请在系统设置中允许访问"},
    {{"connectionTimeout", {}}, "连接超时，请让传感器靠近电脑后重试"},
    {{"deviceDisconnected", {}}, "传感器已断开连接"},
    {{"not found", "notFound"}, "找不到设备或服务，请重新扫描"},
}};

}  // namespace

BleTransport::BleTransport(EventLoop& loop, BleCentral& central)
    : loop_(loop),
      central_(central),
      scanResults_(central.scanResults().listen(
          [this](const BleAdvertisement& ad) {
              // Repeated advertisements are not merged here; each one that maps to a sensor is
              // emitted again.
              if (auto sensor = mapDevice(ad)) {
                  results_.emit(std::move(*sensor));
              }
          },
          [this](const std::exception_ptr& failure) {
              results_.emitError(std::make_exception_ptr(
                  SensorTransportException(friendlyError(failure), failure)));
          })) {}

std::optional<DiscoveredSensor> BleTransport::mapDevice(const BleAdvertisement& ad) {
    // rawName is used only when `name` is absent. A name that is present but empty counts as
    // unnamed.
    const std::string name = ad.name ? *ad.name : ad.rawName.value_or("");
    if (name.empty()) {
        const auto& services = ad.serviceUuids;
        if (std::find(services.begin(), services.end(), serviceUuid) == services.end()) {
            return std::nullopt;
        }
    }
    return DiscoveredSensor{ad.deviceId, name.empty() ? unnamedSensorName : name, ad.rssi};
}

BleScanFilter BleTransport::scanFilter() {
    return BleScanFilter{{serviceUuid}};
}

int BleTransport::maxFramePayloadFor(int mtu) {
    // connect() passes 0 when the MTU request failed.
    if (mtu <= 0) {
        return minFramePayload;
    }
    // An MTU of 23, the Bluetooth LE default, gives 23 - 3 - 8 = 12; 185 gives 174; 517 would give
    // 506 and is cut to 236.
    return std::clamp(mtu - attOverhead - frameOverhead, minFramePayload, maxFramePayload);
}

std::string BleTransport::friendlyError(std::string_view text) {
    for (const auto& entry : friendlyTexts) {
        for (const auto marker : entry.markers) {
            // find() reports an empty marker at position 0 of any text, so without this test the
            // first entry with an unused slot would match everything.
            if (!marker.empty() && text.find(marker) != std::string_view::npos) {
                return std::string(entry.message);
            }
        }
    }
    // A text without a marker reaches the user as it is, less one leading prefix: "Exception:
    // adapter busy" becomes "adapter busy".
    constexpr std::string_view prefix = "Exception: ";
    if (text.starts_with(prefix)) {
        text.remove_prefix(prefix.size());
    }
    return std::string(text);
}

// Rethrows to get at the text, so `error` must not be null. A BleCentralException of a kind other
// than `other` is recognised by the name at the start of its what().
std::string BleTransport::friendlyError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return friendlyError(std::string_view(e.what()));
    } catch (...) {
        return friendlyError(std::string_view("unknown error"));
    }
}

Task<void> BleTransport::startScan() {
    std::exception_ptr failure;
    try {
        co_await central_.startScan(scanFilter());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        throw SensorTransportException(friendlyError(failure), failure);
    }
}

Task<void> BleTransport::stopScan() {
    try {
        co_await central_.stopScan();
    } catch (...) {
        // Stopping is best effort: a scan that never ran or already ended is fine.
    }
}

// Swallows its own failure, so that connect() still reports the reason it gave up. The connection
// is taken by value, which keeps it in the coroutine while it waits.
Task<void> BleTransport::safeDisconnect(BleConnection connection) {
    try {
        co_await central_.disconnectFromDevice(std::move(connection));
    } catch (...) {
        // The connection is being abandoned anyway.
    }
}

Task<std::shared_ptr<SensorLink>> BleTransport::connect(DiscoveredSensor sensor) {
    // Both outcomes are recorded and acted on after the try block, because cleaning up needs
    // co_await, which C++ does not allow inside a catch handler. `failure` is a platform error;
    // `refusal` is a sensor that connected but does not fit.
    std::exception_ptr failure;
    std::optional<std::string> refusal;
    BleSensorLink::Layout layout;
    // Stays empty until connecting succeeds, which tells the cleanup whether there is anything to
    // disconnect.
    std::optional<BleConnection> connection;
    try {
        // Cannot fail the connect, since stopScan() swallows errors. The scan is not started again
        // here, even when connecting fails.
        co_await stopScan();
        connection = co_await central_.connectToDevice(sensor.id);
        const auto services = co_await central_.discoverServices(
            *connection, std::chrono::duration_cast<std::chrono::milliseconds>(discoveryTimeout));
        const BleService* service = findService(services);
        const BleCharacteristic* measurement =
            service != nullptr ? findCharacteristic(*service, measurementUuid) : nullptr;
        const BleCharacteristic* control =
            service != nullptr ? findCharacteristic(*service, controlUuid) : nullptr;
        // Tested first because a missing service also leaves both characteristics null, and would
        // otherwise be reported as missing characteristics.
        if (service == nullptr) {
            refusal = "设备未提供本系统的传感器服务，请确认固件协议版本";
        } else if (measurement == nullptr || control == nullptr) {
            refusal = "传感器缺少 MEASUREMENT 或 CONTROL 特征值";
        } else if (!measurement->properties.notify && !measurement->properties.indicate) {
            refusal = "MEASUREMENT 特征值不支持通知";
        } else if (!control->properties.write && !control->properties.writeWithoutResponse) {
            refusal = "CONTROL 特征值不可写";
        } else {
            layout.connection = *connection;
            // Copied as strings because `service`, `measurement` and `control` point into
            // `services`, which ends with this try block.
            layout.serviceUuid = service->uuid;
            layout.measurementUuid = measurement->uuid;
            layout.controlUuid = control->uuid;
            // Acknowledged writes are preferred: a characteristic that offers both kinds gives
            // false, and only one without plain write gives true.
            layout.writeWithoutResponse =
                control->properties.writeWithoutResponse && !control->properties.write;
            layout.controlNotifies = control->properties.notify || control->properties.indicate;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A connection left open after a failed discovery would keep the sensor from
        // advertising, so it could not be found again.
        if (connection) {
            co_await safeDisconnect(*connection);
        }
        throw SensorTransportException(friendlyError(failure), failure);
    }
    if (refusal) {
        // The connection is set whenever there is a refusal, as refusals are decided only after
        // connecting.
        co_await safeDisconnect(*connection);
        throw SensorTransportException(*refusal);
    }

    // A failed request does not fail the connect: 0 leads to the smallest payload, 12, and the
    // link works with short frames.
    int mtu = 0;
    try {
        mtu = co_await central_.requestMtu(*connection, desiredMtu);
    } catch (...) {
        mtu = 0;
    }
    layout.maxFramePayload = maxFramePayloadFor(mtu);
    // From here on disconnecting is up to the link's dispose().
    co_return std::make_shared<BleSensorLink>(loop_, central_, std::move(layout));
}

}  // namespace quorvel
