#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/broadcast.h"
#include "base/completer.h"
#include "base/event_loop.h"
#include "base/observable.h"
#include "base/subscription.h"
#include "base/task.h"
#include "base/timer.h"
#include "data/data_recorder.h"
#include "data/sensor_controller.h"
#include "data/transport/demo_transport.h"
#include "data/transport/sensor_transport.h"
#include "data/transport/wired_transport.h"

namespace quorvel {

// The connected sensors, in connection order, and the Bluetooth devices found by the current
// scan. It is the only place that connects sensors, enforces the limit of eight, numbers sensors
// that share a name (电压表, 电压表 2, …) and turns current readings into snapshot rows.
//
// Lives as long as the process; owned by a shared_ptr because connecting waits.
class SensorRepository : public Observable, public std::enable_shared_from_this<SensorRepository> {
public:
    static constexpr std::size_t maxSensors = 8;
    static constexpr std::chrono::seconds scanDuration{12};
    // How often the serial ports are read while wired sensors are listed, to notice a cable
    // plugged in again.
    static constexpr std::chrono::seconds replugInterval{2};

    // Listens to the Bluetooth transport's discoveries; starts no scan. Without a wired
    // transport no port is listed and a wired sensor cannot connect.
    SensorRepository(EventLoop& loop, DemoTransport& demoTransport, DataRecorder& recorder,
                     SensorTransport& bluetoothTransport, WiredTransport* wiredTransport = nullptr);

    [[nodiscard]] std::vector<std::shared_ptr<SensorController>> sensors() const {
        return controllers_;
    }
    [[nodiscard]] std::vector<DiscoveredSensor> discovered() const { return discovered_; }
    [[nodiscard]] bool isScanning() const noexcept { return isScanning_; }
    // What the limit counts: the listed sensors and the connects that have no controller listed
    // yet (a Bluetooth connect goes on after its sheet has closed).
    [[nodiscard]] std::size_t countTowardsLimit() const noexcept {
        return controllers_.size() + connecting_.size();
    }
    [[nodiscard]] bool isFull() const noexcept { return countTowardsLimit() >= maxSensors; }

    // Clears the discovered list and scans for 12 s; a failure to start is raised.
    Task<void> startScan();
    // The message of each scan that failed after it had started; the scan has ended by then.
    Broadcast<std::string>& scanFailures() { return scanFailures_; }
    Task<void> stopScan();

    // The serial ports a wired sensor may be connected on, in the order to offer them.
    [[nodiscard]] std::vector<SerialPortDescription> wiredPorts() const;
    // The rate the port opens at next, and the user's choice of it.
    [[nodiscard]] int wiredBaudRate(const std::string& location) const;
    void setWiredBaudRate(const std::string& location, int baudRate);

    // The sensor's controller once it has started up (or failed to: it then stays listed in its
    // error state; a wired sensor is removed instead and the failure raised, as a port that
    // does not answer is no sensor). A wired sensor's id names its port (SerialPortChoice); one
    // still listed but disconnected (its cable was pulled) is connected again in its place, and
    // if that fails the disconnected card stays. The repository does so by itself, once, when
    // the port of a disconnected wired sensor is listed (again): plugged back in. Fails
    // with SensorTransportException when eight sensors are connected or being connected, or the
    // transport cannot connect. A sensor that is being connected and not listed yet is not
    // connected twice: the second call waits for the first and ends as it does.
    Task<std::shared_ptr<SensorController>> connect(DiscoveredSensor sensor, bool demo = false);
    // The next simulated sensor of this kind (voltage or current) that is neither listed nor
    // being connected.
    Task<std::shared_ptr<SensorController>> addDemoSensor(ChannelKind kind);
    Task<std::shared_ptr<SensorController>> addDemoDevice(DiscoveredSensor sensor);
    void remove(const std::string& id);

    // One row of every ready sensor's primary reading; false when no sensor is ready or the
    // recorder is full.
    bool recordSnapshot();

private:
    // A connect past the limit check whose controller is not listed yet.
    struct Connecting {
        std::string id;
        // The connect's outcome, for a second connect to the same sensor.
        Completer<std::shared_ptr<SensorController>> outcome;
    };

    SensorTransport& transportFor(const DiscoveredSensor& sensor, bool demo) const;
    void scheduleReplugCheck();
    void checkReplugged();
    void endConnecting(const std::string& id);
    [[nodiscard]] const Connecting* findConnecting(const std::string& id) const;
    void onScanResult(const DiscoveredSensor& sensor);
    void onScanFailure(const std::exception_ptr& failure);
    void recomputeAliases();
    [[nodiscard]] std::shared_ptr<SensorController> find(const std::string& id) const;

    EventLoop& loop_;
    DemoTransport& demoTransport_;
    DataRecorder& recorder_;
    SensorTransport& bluetoothTransport_;
    WiredTransport* wiredTransport_;
    std::vector<std::shared_ptr<SensorController>> controllers_;
    std::vector<Connecting> connecting_;
    std::vector<DiscoveredSensor> discovered_;
    bool isScanning_ = false;
    Timer scanTimer_;
    Broadcast<std::string> scanFailures_;
    Subscription scanSubscription_;
    Timer replugPoll_;
    // The disconnected controller whose listed port was last tried, by sensor: one try for each
    // disconnection, and one more each time the port is plugged in again.
    std::map<std::string, std::weak_ptr<SensorController>> replugTried_;
};

}  // namespace quorvel
