/*
 * Keeps the list of connected sensors and brings new ones into it. connect() picks the demo,
 * Bluetooth or wired transport, builds a session and a controller on the link, lists the
 * controller and then initializes it. Until it is listed, connecting_ lets a second request for
 * the same id join the first. Scan results collect in discovered_ until the next scan starts, and
 * a timer ends the scan. Another timer watches disconnected wired sensors and connects them again
 * when their port is back. recordSnapshot() reads the listed controllers and hands one record to
 * the recorder.
 */
#include "data/sensor_repository.h"

#include <algorithm>
#include <map>

#include "data/failure_text.h"
#include "data/sensor_status.h"
#include "data/transport/sensor_transport_exception.h"
#include "data/transport/serial_failure_text.h"
#include "data/transport/serial_port_choice.h"

namespace quorvel {

SensorRepository::SensorRepository(EventLoop& loop, DemoTransport& demoTransport,
                                   DataRecorder& recorder, SensorTransport& bluetoothTransport,
                                   WiredTransport* wiredTransport)
    : loop_(loop),
      demoTransport_(demoTransport),
      recorder_(recorder),
      bluetoothTransport_(bluetoothTransport),
      wiredTransport_(wiredTransport),
      scanSubscription_(bluetoothTransport.discoveries().listen(
          [this](const DiscoveredSensor& sensor) { onScanResult(sensor); },
          [this](const std::exception_ptr& failure) { onScanFailure(failure); })) {}

// isScanning_ is set before the first wait, so a second call in the meantime returns without
// clearing the results. If the transport cannot start, the flag is taken back and the caller gets
// the exception; the timer starts only after a successful start.
Task<void> SensorRepository::startScan() {
    if (isScanning_) {
        co_return;
    }
    auto self = shared_from_this();
    discovered_.clear();
    isScanning_ = true;
    notifyListeners();
    try {
        co_await bluetoothTransport_.startScan();
    } catch (...) {
        isScanning_ = false;
        notifyListeners();
        throw;
    }
    scanTimer_ = loop_.startTimer(scanDuration, [this] { startWithoutWaiting(stopScan()); });
}

// May be called when no scan runs, as connect() does; it then only cancels the timer.
Task<void> SensorRepository::stopScan() {
    auto self = shared_from_this();
    scanTimer_.cancel();
    if (!isScanning_) {
        co_return;
    }
    isScanning_ = false;
    notifyListeners();
    co_await bluetoothTransport_.stopScan();
}

std::vector<SerialPortDescription> SensorRepository::wiredPorts() const {
    return wiredTransport_ != nullptr ? wiredTransport_->ports()
                                      : std::vector<SerialPortDescription>{};
}

int SensorRepository::wiredBaudRate(const std::string& location) const {
    return wiredTransport_ != nullptr ? wiredTransport_->baudRate(location)
                                      : SerialPortChoice::defaultBaudRate;
}

void SensorRepository::setWiredBaudRate(const std::string& location, int baudRate) {
    if (wiredTransport_ != nullptr) {
        wiredTransport_->setBaudRate(location, baudRate);
        notifyListeners();
    }
}

// The demo flag decides before the id is looked at. Otherwise an id that yields a serial location
// is wired, and one that yields an empty location goes to Bluetooth.
SensorTransport& SensorRepository::transportFor(const DiscoveredSensor& sensor, bool demo) const {
    if (demo) {
        return demoTransport_;
    }
    if (!SerialPortChoice::locationOf(sensor.id).empty()) {
        if (wiredTransport_ == nullptr) {
            throw SensorTransportException("本机不支持有线传感器");
        }
        return *wiredTransport_;
    }
    return bluetoothTransport_;
}

Task<std::shared_ptr<SensorController>> SensorRepository::connect(DiscoveredSensor sensor,
                                                                  bool demo) {
    const bool wired = !demo && !SerialPortChoice::locationOf(sensor.id).empty();
    // A pulled cable leaves the card listed; choosing its port again replaces its controller in
    // the same place, and what it recorded stays in the recorder.
    const auto existing = find(sensor.id);
    const bool reconnecting =
        wired && existing && existing->state() == SensorConnectionState::disconnected;
    if (isFull() && !reconnecting) {
        throw SensorTransportException("最多同时连接 " + std::to_string(maxSensors) + " 台传感器");
    }
    if (existing && !reconnecting) {
        co_return existing;
    }
    auto self = shared_from_this();
    // A second link to one device would replace the first one's connection under it.
    if (const Connecting* first = findConnecting(sensor.id)) {
        // Copied because first points into connecting_, and the entry is erased before the outcome
        // is completed. Whoever joins gets the same controller or the same exception as the first
        // caller.
        Completer<std::shared_ptr<SensorController>> outcome = first->outcome;
        Task<std::shared_ptr<SensorController>> joined = outcome.task();
        co_return co_await joined;
    }
    Completer<std::shared_ptr<SensorController>> outcome(loop_);
    // Nothing is awaited between the check above and this entry, so two requests for one id cannot
    // both start a link.
    connecting_.push_back(Connecting{sensor.id, outcome});
    notifyListeners();
    std::shared_ptr<SensorController> controller;
    try {
        co_await stopScan();
        SensorTransport& transport = transportFor(sensor, demo);
        std::shared_ptr<SensorLink> link = co_await transport.connect(sensor);
        auto session = std::make_shared<SensorSession>(loop_, std::move(link));
        controller = std::make_shared<SensorController>(sensor, std::move(session));
    } catch (...) {
        // The entry goes first, so a caller that reacts to the failure by trying again starts a
        // new attempt instead of joining this one.
        endConnecting(sensor.id);
        outcome.completeError(std::current_exception());
        notifyListeners();
        throw;
    }
    // Listed from here on, it counts as such; a replaced card keeps its place.
    endConnecting(sensor.id);
    // Looked up again rather than taken from existing, because the list may have changed during
    // the waits. If the old card was removed meanwhile, the new controller is appended.
    const auto replaced = find(sensor.id);
    if (replaced) {
        *std::ranges::find(controllers_, replaced) = controller;
    } else {
        controllers_.push_back(controller);
    }
    notifyListeners();
    // initialize() reports failure through the state instead of throwing, hence the check that
    // follows. A Bluetooth or demo sensor in the error state stays listed.
    co_await controller->initialize();
    if (wired && controller->state() == SensorConnectionState::error) {
        // A port that does not answer is no sensor: it goes, or the card it was to replace
        // comes back as it was.
        const auto listed = std::ranges::find(controllers_, controller);
        if (replaced && listed != controllers_.end()) {
            *listed = replaced;
            // The old controller was not disposed when it was replaced, so it can return to the
            // list with its readings intact.
            controller->dispose();
            notifyListeners();
        } else {
            remove(sensor.id);
        }
        const auto failure = std::make_exception_ptr(SensorTransportException(serialNoAnswerText));
        outcome.completeError(failure);
        std::rethrow_exception(failure);
    }
    if (replaced) {
        // Disposed only now, since the failure branch above might have had to put it back.
        replaced->dispose();
    }
    // One timer serves all wired sensors; it keeps going by itself while any of them is listed.
    if (wired && !replugPoll_.isActive()) {
        scheduleReplugCheck();
    }
    // Done after initialize(), during which a description may have arrived and changed the display
    // name that aliases are based on.
    recomputeAliases();
    notifyListeners();
    outcome.complete(controller);
    co_return controller;
}

Task<std::shared_ptr<SensorController>> SensorRepository::addDemoSensor(ChannelKind kind) {
    const auto taken = [this](const std::string& id) {
        return find(id) != nullptr || findConnecting(id) != nullptr;
    };
    // Takes the lowest free number, counting sensors still being connected: with 1 and 3 in use,
    // the next is 2.
    int index = 1;
    while (taken(DemoTransport::demoDeviceFor(kind, index).id)) {
        ++index;
    }
    return addDemoDevice(DemoTransport::demoDeviceFor(kind, index));
}

Task<std::shared_ptr<SensorController>> SensorRepository::addDemoDevice(DiscoveredSensor sensor) {
    return connect(std::move(sensor), true);
}

void SensorRepository::scheduleReplugCheck() {
    replugPoll_ = loop_.startTimer(replugInterval, [this] { checkReplugged(); });
}

// Tries each returned port once per disconnected controller. replugTried_ remembers which
// controller was tried: a failed attempt puts that same controller back, so the next pass leaves
// it alone until the port has been missing once. After a success a new controller is listed, and
// its own later disconnection gets a fresh try.
void SensorRepository::checkReplugged() {
    bool anyWired = false;
    std::optional<std::vector<SerialPortDescription>> ports;
    for (const auto& controller : controllers_) {
        const std::string& id = controller->sensor().id;
        const std::string location = SerialPortChoice::locationOf(id);
        if (location.empty()) {
            continue;
        }
        anyWired = true;
        if (controller->state() != SensorConnectionState::disconnected) {
            continue;
        }
        // The ports are listed at most once per pass, and not at all while no wired sensor is
        // disconnected.
        if (!ports) {
            ports = wiredPorts();
        }
        const bool present = std::ranges::any_of(*ports, [&](const SerialPortDescription& port) {
            return port.systemLocation == location;
        });
        if (!present) {
            // Gone: its return is a new plug-in, worth one more try.
            replugTried_.erase(id);
        } else if (replugTried_[id].lock() != controller) {
            // Noted before connecting, so the next pass does not start a second attempt while this
            // one runs.
            replugTried_[id] = controller;
            startWithoutWaiting(connect(controller->sensor()));
        }
    }
    // The check ends with the last wired sensor; the next wired connect() starts it again.
    if (anyWired) {
        scheduleReplugCheck();
    }
}

void SensorRepository::remove(const std::string& id) {
    const auto found = std::ranges::find_if(
        controllers_, [&](const auto& controller) { return controller->sensor().id == id; });
    if (found == controllers_.end()) {
        return;
    }
    // This copy keeps the controller alive through dispose() after the list has let go of it.
    auto controller = *found;
    controllers_.erase(found);
    controller->dispose();
    // Numbers close up: when the first of two sensors with the same name goes, the other loses its
    // 2.
    recomputeAliases();
    notifyListeners();
}

// Takes one reading per sensor and returns false when there is nothing to record; otherwise the
// recorder's answer is returned.
bool SensorRepository::recordSnapshot() {
    std::vector<SnapshotEntry> entries;
    for (const auto& controller : controllers_) {
        const SensorStatus status = sensorStatus(*controller);
        const ChannelReading* reading = status.reading;
        // A sensor that is not connected, or whose reading has never been updated, is left out, so
        // no placeholder value gets recorded.
        if (!status.connected || reading == nullptr || !reading->updatedAt()) {
            continue;
        }
        const auto& info = controller->info();
        const auto& descriptor = reading->descriptor();
        SnapshotEntry entry;
        entry.sensorId = controller->sensor().id;
        // The name is stored without the alias, which has a field of its own.
        entry.sensorName = info.displayName();
        entry.deviceClassId = info.deviceClassId;
        entry.alias = controller->alias();
        entry.channelId = descriptor.channel;
        entry.channelName =
            descriptor.name.empty() ? std::string(label(descriptor.kind)) : descriptor.name;
        entry.channelKindId = id(descriptor.kind);
        entry.unitSymbol = std::string(symbol(descriptor.unit));
        entry.decimals = descriptor.decimals;
        entry.value = reading->value();
        entries.push_back(std::move(entry));
    }
    if (entries.empty()) {
        return false;
    }
    return recorder_.addSnapshot(SnapshotRecord{loop_.now(), std::move(entries)});
}

// Shown like a scan that could not start, instead of "scanning" until the timer ends it.
void SensorRepository::onScanFailure(const std::exception_ptr& failure) {
    // A failure that arrives after the scan has ended is ignored.
    if (!isScanning_) {
        return;
    }
    scanTimer_.cancel();
    isScanning_ = false;
    notifyListeners();
    // Emitted after the flag is cleared, so a receiver already sees the scan as over and may start
    // another.
    scanFailures_.emit(failureText(failure));
    startWithoutWaiting(bluetoothTransport_.stopScan());
}

// A device may be reported repeatedly during a scan; the first report is kept and later ones with
// its id are dropped.
void SensorRepository::onScanResult(const DiscoveredSensor& sensor) {
    const bool known = std::ranges::any_of(
        discovered_, [&](const DiscoveredSensor& seen) { return seen.id == sensor.id; });
    if (known) {
        return;
    }
    discovered_.push_back(sensor);
    notifyListeners();
}

void SensorRepository::recomputeAliases() {
    std::map<std::string, int> seen;
    for (const auto& controller : controllers_) {
        // The count before the increment decides: three sensors of one name, in list order, get no
        // alias, 2 and 3.
        const int before = seen[controller->info().displayName()]++;
        controller->setAlias(before == 0 ? std::nullopt : std::optional<int>(before + 1));
    }
}

void SensorRepository::endConnecting(const std::string& id) {
    std::erase_if(connecting_, [&](const Connecting& connect) { return connect.id == id; });
}

// The pointer is good only until connecting_ changes, so it must not be held across a wait.
const SensorRepository::Connecting* SensorRepository::findConnecting(const std::string& id) const {
    const auto found = std::ranges::find_if(
        connecting_, [&](const Connecting& connect) { return connect.id == id; });
    return found == connecting_.end() ? nullptr : &*found;
}

std::shared_ptr<SensorController> SensorRepository::find(const std::string& id) const {
    const auto found = std::ranges::find_if(
        controllers_, [&](const auto& controller) { return controller->sensor().id == id; });
    return found == controllers_.end() ? nullptr : *found;
}

}  // namespace quorvel
