// Runs in the Bluetooth test guest: starts quorvel-sensor-sim on one virtual controller and drives
// it from the other through the application's own Bluetooth path (repository, transport, session,
// controller over QtBleCentral), checking the sensor protocol end to end.
// Prints one "PASS name" or "FAIL name: why" line per check and "FIGURE name value" lines.
//
// Usage: ble_real_stack_test <quorvel-sensor-sim> <sensor adapter hciN> <central address>

#include <QBluetoothAddress>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/subscription.h"
#include "base/task.h"
#include "data/data_recorder.h"
#include "data/export/path_service.h"
#include "data/failure_text.h"
#include "data/sensor_connection_state.h"
#include "data/sensor_controller.h"
#include "data/sensor_repository.h"
#include "data/transport/ble_central.h"
#include "data/transport/ble_transport.h"
#include "data/transport/demo_transport.h"
#include "platform/qt_ble_central.h"
#include "platform/qt_event_loop.h"

namespace {

using namespace quorvel;

int passed = 0;
int failed = 0;

bool check(bool ok, const char* name, const std::string& detail = {}) {
    if (ok) {
        ++passed;
        std::printf("PASS %s\n", name);
    } else {
        ++failed;
        std::printf("FAIL %s%s%s\n", name, detail.empty() ? "" : ": ", detail.c_str());
    }
    std::fflush(stdout);
    return ok;
}

void figure(const char* name, double value) {
    std::printf("FIGURE %s %.1f\n", name, value);
    std::fflush(stdout);
}

// Runs the Qt loop until `done` holds or the time is up.
bool waitFor(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void pause(int milliseconds) {
    waitFor([] { return false; }, milliseconds);
}

// Runs the loop until the task ends; a task still running at the deadline is dropped.
template <typename T>
bool finish(Task<T>& task, int milliseconds) {
    if (waitFor([&] { return task.isDone(); }, milliseconds)) {
        return true;
    }
    startWithoutWaiting(std::move(task));
    return false;
}

// Takes a finished task's outcome: stores its value in `value` when it has one and returns the
// failure as text, empty when it succeeded.
template <typename T, typename Value = std::nullptr_t>
std::string failureOf(Task<T>& task, Value* value = nullptr) {
    try {
        if constexpr (std::is_same_v<Value, std::nullptr_t>) {
            static_cast<void>(task.result());
        } else {
            *value = task.result();
        }
    } catch (...) {
        return failureText(std::current_exception());
    }
    return {};
}

class TempPaths final : public PathService {
public:
    [[nodiscard]] std::optional<std::filesystem::path> downloadsDirectory() const override {
        return std::nullopt;
    }
    [[nodiscard]] std::filesystem::path documentsDirectory() const override {
        return QDir::tempPath().toStdString();
    }
};

// Passes everything to the platform central, keeps the MTU it reported and lists the services it
// found on stderr (shown when the test fails).
class MtuRecordingCentral final : public BleCentral {
public:
    explicit MtuRecordingCentral(BleCentral& inner) : inner_(inner) {}

    std::optional<int> reportedMtu;

    Broadcast<BleAdvertisement>& scanResults() override { return inner_.scanResults(); }
    Task<void> startScan(BleScanFilter filter) override {
        return inner_.startScan(std::move(filter));
    }
    Task<void> stopScan() override { return inner_.stopScan(); }
    Task<void> connect(std::string deviceId) override {
        return inner_.connect(std::move(deviceId));
    }
    Task<std::vector<BleService>> discoverServices(std::string deviceId,
                                                   std::chrono::milliseconds timeout) override {
        auto services = co_await inner_.discoverServices(std::move(deviceId), timeout);
        for (const auto& service : services) {
            std::fprintf(stderr, "service %s:", service.uuid.c_str());
            for (const auto& characteristic : service.characteristics) {
                std::fprintf(stderr, " %s", characteristic.uuid.c_str());
            }
            std::fprintf(stderr, "\n");
        }
        co_return services;
    }
    Task<int> requestMtu(std::string deviceId, int desiredMtu) override {
        const int mtu = co_await inner_.requestMtu(std::move(deviceId), desiredMtu);
        reportedMtu = mtu;
        co_return mtu;
    }
    Broadcast<Bytes>& characteristicValues(const BleCharacteristicAddress& address) override {
        return inner_.characteristicValues(address);
    }
    Task<void> setNotify(BleCharacteristicAddress address, bool enabled) override {
        return inner_.setNotify(std::move(address), enabled);
    }
    Task<void> write(BleCharacteristicAddress address, Bytes value, bool withoutResponse) override {
        return inner_.write(std::move(address), std::move(value), withoutResponse);
    }
    Task<void> disconnect(std::string deviceId) override {
        return inner_.disconnect(std::move(deviceId));
    }
    Broadcast<bool>& connectionStates(const std::string& deviceId) override {
        return inner_.connectionStates(deviceId);
    }

private:
    BleCentral& inner_;
};

std::string errorOf(const SensorController& controller) {
    return controller.lastError().value_or("");
}

int run(const QString& simulator, const QString& sensorAdapter, const QBluetoothAddress& central) {
    QtEventLoop loop;
    TempPaths paths;
    QtBleCentral platformCentral(loop, central);
    MtuRecordingCentral bleCentral(platformCentral);
    BleTransport bleTransport(loop, bleCentral);
    DemoTransport demoTransport(loop);
    DataRecorder recorder(loop, paths);
    auto repository =
        std::make_shared<SensorRepository>(loop, demoTransport, recorder, bleTransport);

    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QByteArray simOutput;
    QObject::connect(&sim, &QProcess::readyReadStandardOutput,
                     [&] { simOutput += sim.readAllStandardOutput(); });
    sim.start(simulator,
              {QStringLiteral("--kind"), QStringLiteral("voltage"), QStringLiteral("--index"),
               QStringLiteral("2"), QStringLiteral("--adapter"), sensorAdapter});
    if (!check(waitFor([&] { return simOutput.contains("serving"); }, 15000),
               "the simulator registers its service", simOutput.toStdString())) {
        return 1;
    }

    QElapsedTimer sinceScan;
    sinceScan.start();
    auto scan = repository->startScan();
    if (!check(finish(scan, 10000), "the repository starts a scan in time")) {
        return 1;
    }
    const auto scanFailure = failureOf(scan);
    if (!check(scanFailure.empty(), "the scan starts", scanFailure)) {
        return 1;
    }
    std::optional<DiscoveredSensor> found;
    const bool seen = waitFor(
        [&] {
            const auto discovered = repository->discovered();
            if (!discovered.empty()) {
                found = discovered.front();
            }
            return found.has_value();
        },
        30000);
    if (!check(seen, "the scan finds the sensor by its service")) {
        return 1;
    }
    check(found->name == "PZ-Voltage", "the sensor advertises its name", found->name);

    auto connecting = repository->connect(*found);
    if (!check(finish(connecting, 40000), "connecting ends in time")) {
        return 1;
    }
    std::shared_ptr<SensorController> controller;
    const auto connectFailure = failureOf(connecting, &controller);
    if (!check(connectFailure.empty() && controller, "the repository connects the sensor",
               connectFailure)) {
        return 1;
    }
    check(repository->sensors().size() == 1 && repository->sensors().front() == controller,
          "the repository lists the connected sensor");
    if (!check(controller->state() == SensorConnectionState::streaming,
               "the sensor initializes and streams", errorOf(*controller))) {
        return 1;
    }
    figure("scan-to-streaming-ms", static_cast<double>(sinceScan.elapsed()));
    const auto& info = controller->info();
    check(info.model == "PZ-Voltage" && info.serialNumber == "PZ-V-0002" &&
              info.channels.size() == 1 && info.channels[0].rawMax == 4000,
          "the device information reassembles to the voltmeter's description",
          info.model + " " + info.serialNumber);

    int updates = 0;
    bool plausible = true;
    std::optional<SensorController::TimePoint> lastSeen;
    auto listening = controller->addListener([&] {
        const auto updated = controller->lastUpdated();
        if (!updated || updated == lastSeen) {
            return;
        }
        lastSeen = updated;
        ++updates;
        const auto readings = controller->readings();
        // Index 2 swings 1.65 V around 11.4 V with 0.04 V of noise.
        plausible = plausible && readings.size() == 1 && readings[0]->descriptor().channel == 0 &&
                    readings[0]->status() == 0 && readings[0]->raw() >= 970 &&
                    readings[0]->raw() <= 1310;
    });
    QElapsedTimer streamClock;
    streamClock.start();
    const bool enough = waitFor([&] { return updates >= 20; }, 8000);
    const auto elapsed = streamClock.elapsed();
    check(enough, "at least 20 measurements arrive", std::to_string(updates));
    if (updates > 1 && elapsed > 0) {
        figure("measurements-per-second",
               static_cast<double>(updates - 1) * 1000.0 / static_cast<double>(elapsed));
    }
    check(updates > 0 && plausible, "the measurements are plausible voltages");

    auto identify = controller->identify();
    check(finish(identify, 5000) && !controller->lastError(), "identify succeeds",
          errorOf(*controller));
    auto zero = controller->zero(0);
    check(finish(zero, 5000) && failureOf(zero).empty() && !controller->lastError(),
          "zeroing channel 0 succeeds", errorOf(*controller));

    auto stopping = controller->stopStream();
    check(finish(stopping, 5000) && !controller->lastError() &&
              controller->state() == SensorConnectionState::connected,
          "streaming stops", errorOf(*controller));
    pause(300);
    const int afterStop = updates;
    pause(700);
    check(updates == afterStop, "no measurements after stopping");

    auto restarting = controller->startStream();
    const int beforeRestart = updates;
    check(finish(restarting, 5000) && controller->state() == SensorConnectionState::streaming &&
              waitFor([&] { return updates >= beforeRestart + 3; }, 3000),
          "streaming resumes", errorOf(*controller));

    const int mtu = bleCentral.reportedMtu.value_or(-1);
    figure("central-reported-mtu", mtu);
    figure("central-frame-payload-bytes", BleTransport::maxFramePayloadFor(mtu));
    // The simulator reports the MTU BlueZ gave it and the payload limit that follows.
    const auto mtuLine = simOutput.indexOf("link MTU ");
    if (mtuLine >= 0) {
        const auto line = simOutput.mid(mtuLine, simOutput.indexOf('\n', mtuLine) - mtuLine);
        std::printf("FIGURE sensor-side %s\n", line.constData());
    }
    check(mtuLine >= 0, "the sensor learns the link's MTU from its writes");

    sim.terminate();
    check(waitFor(
              [&] {
                  return controller->state() == SensorConnectionState::disconnected &&
                         controller->lastError() == "传感器连接已断开";
              },
              20000),
          "the controller reports the lost link when the simulator is killed mid-stream",
          std::string(label(controller->state())) + " " + errorOf(*controller));
    check(sim.waitForFinished(10000) && sim.exitStatus() == QProcess::NormalExit &&
              sim.exitCode() == 0,
          "the simulator exits cleanly");

    listening.cancel();
    repository->remove(found->id);
    check(repository->sensors().empty() && controller->isDisposed(),
          "removing the sensor disposes its controller");
    pause(500);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <quorvel-sensor-sim> <sensor adapter> <central address>\n",
                     argv[0]);
        return 2;
    }
    run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
        QBluetoothAddress(QString::fromLocal8Bit(argv[3])));
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
