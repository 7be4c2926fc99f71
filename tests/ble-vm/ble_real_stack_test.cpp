// Runs in the Bluetooth test guest: starts quorvel-sensor-sim on one virtual controller and drives
// it from the other through the application's own Bluetooth path (repository, transport, session,
// controller over QtBleCentral), checking the sensor protocol end to end.
// Prints one "PASS name" or "FAIL name: why" line per check and "FIGURE name value" lines.
//
// Usage: ble_real_stack_test <quorvel-sensor-sim> <sensor adapter hciN> <central address>

#include <execinfo.h>
#include <unistd.h>
#include <QBluetoothAddress>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/subscription.h"
#include "base/task.h"
#include "data/data_recorder.h"
#include "data/export/inline_file_writer.h"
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

// Raised by check() and turned into the exit code by main(), which needs at least one pass and no
// failure.
int passed = 0;
int failed = 0;

// How often each removal during a sensor's start is tried: its timing varies from run to run.
constexpr int removalRounds = 3;

// Returns `ok` so that a caller can stop where the later steps depend on the result; other callers
// ignore it and go on.
bool check(bool ok, const char* name, const std::string& detail = {}) {
    if (ok) {
        ++passed;
        std::printf("PASS %s\n", name);
    } else {
        ++failed;
        std::printf("FAIL %s%s%s\n", name, detail.empty() ? "" : ": ", detail.c_str());
    }
    // Written out at once, because a process ended by a signal loses what stdio still holds in its
    // buffer.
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
    // The condition is tested before the deadline, so one that already holds succeeds even with no
    // time left.
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        // Handles pending events for up to 20 ms and does not wait for new ones, so the condition
        // is polled until the deadline.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void pause(int milliseconds) {
    // The condition never holds, so the full time passes; unlike a sleep, this keeps Bluetooth and
    // process events moving.
    waitFor([] { return false; }, milliseconds);
}

// Runs the loop until the task ends; a task still running at the deadline is dropped.
template <typename T>
bool finish(Task<T>& task, int milliseconds) {
    if (waitFor([&] { return task.isDone(); }, milliseconds)) {
        return true;
    }
    // The task is moved away here, so its outcome may be read only after finish() returned true.
    // Callers therefore return early or put failureOf() behind &&.
    startWithoutWaiting(std::move(task));
    return false;
}

// Takes a finished task's outcome: stores its value in `value` when it has one and returns the
// failure as text, empty when it succeeded.
template <typename T, typename Value = std::nullptr_t>
std::string failureOf(Task<T>& task, Value* value = nullptr) {
    try {
        // Without a `value` pointer the result is taken just for the exception it may throw. This
        // branch also serves Task<void>, which has nothing to assign.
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

// Gives the recorder somewhere to write away from the user's folders: no downloads directory is
// offered, and documents go to the system's temporary directory.
class TempPaths final : public PathService {
public:
    [[nodiscard]] std::optional<std::filesystem::path> downloadsDirectory() const override {
        return std::nullopt;
    }
    [[nodiscard]] std::filesystem::path documentsDirectory() const override {
        return QDir::tempPath().toStdString();
    }
};

// Passes everything to the platform central and keeps what the checks need: the MTU it reported,
// how its GATT writes ended and how often a link disconnected. Lists the services it found on
// stderr (shown when the test fails).
class RecordingCentral final : public BleCentral {
public:
    explicit RecordingCentral(BleCentral& inner) : inner_(inner) {}

    // Empty until a request succeeds, then the value of the latest one.
    std::optional<int> reportedMtu;
    // Counts setNotify() as well as write(), since both pass through recorded().
    int writesStarted = 0;
    int writesEnded = 0;
    // Holds failureText() strings; run() clears it before the steps that judge it.
    std::vector<std::string> writeFailures;
    // Counts the calls as they are made, before the inner central has finished disconnecting.
    int disconnects = 0;

    // Calls that can carry a hook.
    enum class Step { notifyOn, write };
    // Runs `action` once, in a later loop step, after the `nth` call of `step` from now on.
    void after(Step step, int nth, std::function<void()> action) {
        // Replaces any hook set before, and the count starts anew. With notifyOn and 2, the first
        // switch-on passes and the second sets off the action. A null action disarms the hook.
        hookStep_ = step;
        hookCountdown_ = nth;
        hook_ = std::move(action);
    }

    // Also true before the first write and between two writes, so it shows that things have come
    // to rest only after the last write has started.
    [[nodiscard]] bool writesSettled() const { return writesEnded == writesStarted; }

    Broadcast<BleAdvertisement>& scanResults() override { return inner_.scanResults(); }
    Task<void> startScan(BleScanFilter filter) override {
        return inner_.startScan(std::move(filter));
    }
    Task<void> stopScan() override { return inner_.stopScan(); }
    Task<BleConnection> connectToDevice(std::string deviceId) override {
        return inner_.connectToDevice(std::move(deviceId));
    }
    Task<std::vector<BleService>> discoverServices(BleConnection connection,
                                                   std::chrono::milliseconds timeout) override {
        auto services = co_await inner_.discoverServices(std::move(connection), timeout);
        for (const auto& service : services) {
            std::fprintf(stderr, "service %s:", service.uuid.c_str());
            for (const auto& characteristic : service.characteristics) {
                std::fprintf(stderr, " %s", characteristic.uuid.c_str());
            }
            std::fprintf(stderr, "\n");
        }
        co_return services;
    }
    Task<int> requestMtu(BleConnection connection, int desiredMtu) override {
        const int mtu = co_await inner_.requestMtu(std::move(connection), desiredMtu);
        reportedMtu = mtu;
        co_return mtu;
    }
    Broadcast<Bytes>& characteristicValues(const BleCharacteristicAddress& address) override {
        return inner_.characteristicValues(address);
    }
    Task<void> setNotify(BleCharacteristicAddress address, bool enabled) override {
        // The task runs at once up to its first suspension, so the inner central has the request
        // before reached() counts it. Switching notifications off is recorded but not counted for
        // the hook, so a teardown cannot set off notifyOn.
        auto setting = recorded(inner_.setNotify(std::move(address), enabled));
        if (enabled) {
            reached(Step::notifyOn);
        }
        return setting;
    }
    Task<void> write(BleCharacteristicAddress address, Bytes value, bool withoutResponse) override {
        auto writing =
            recorded(inner_.write(std::move(address), std::move(value), withoutResponse));
        reached(Step::write);
        return writing;
    }
    Task<void> disconnectFromDevice(BleConnection connection) override {
        ++disconnects;
        return inner_.disconnectFromDevice(std::move(connection));
    }
    Broadcast<bool>& connectionStates(const BleConnection& connection) override {
        return inner_.connectionStates(connection);
    }

private:
    void reached(Step step) {
        // Calls of another step leave the countdown alone. Emptying the hook as it fires keeps
        // later calls from counting or firing again.
        if (hook_ && step == hookStep_ && --hookCountdown_ == 0) {
            // The zero timer moves the action to the event loop. Run right here, removing the
            // sensor would happen inside the call that is still starting the write.
            QTimer::singleShot(0, std::exchange(hook_, {}));
        }
    }

    Task<void> recorded(Task<void> writing) {
        // Counted before the first await, so writesSettled() turns false as soon as the call is
        // made.
        ++writesStarted;
        // Keeps the exception until the end has been counted. It is rethrown afterwards, so the
        // caller sees the same outcome as without this wrapper.
        std::exception_ptr failure;
        try {
            co_await writing;
        } catch (...) {
            failure = std::current_exception();
        }
        ++writesEnded;
        if (failure) {
            writeFailures.push_back(failureText(failure));
            std::fprintf(stderr, "write failed: %s\n", writeFailures.back().c_str());
            std::rethrow_exception(failure);
        }
    }

    // Not owned, so it has to outlive this object; run() declares the platform central first.
    BleCentral& inner_;
    Step hookStep_ = Step::notifyOn;
    int hookCountdown_ = 0;
    std::function<void()> hook_;
};

std::string errorOf(const SensorController& controller) {
    return controller.lastError().value_or("");
}

// A crash in the guest leaves no core to look at: the stack goes to stderr instead.
void printStackAndDie(int signal) {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // Writes straight to the descriptor without malloc, as the heap may be damaged when a crash
    // leads here.
    backtrace_symbols_fd(frames.data(), count, STDERR_FILENO);
    // With the default action back in place, the raised signal ends the process as a crash, so the
    // parent does not take it for a normal exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Works through the checks in order, each stage building on the state the one before left. It
// returns early when a step fails that the rest cannot do without; a failed check elsewhere is
// counted and the run goes on.
int run(const QString& simulator, const QString& sensorAdapter, const QBluetoothAddress& central) {
    // The objects below take references to ones declared above them, so their order is also the
    // order of lifetimes and has to stay.
    QtEventLoop loop;
    TempPaths paths;
    QtBleCentral platformCentral(loop, central);
    RecordingCentral bleCentral(platformCentral);
    BleTransport bleTransport(loop, bleCentral);
    DemoTransport demoTransport(loop);
    InlineFileWriter files;
    DataRecorder recorder(loop, paths, files);
    auto repository =
        std::make_shared<SensorRepository>(loop, demoTransport, recorder, bleTransport);

    QProcess sim;
    // Passes the simulator's stderr on to this program's own, while its stdout is read here.
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Gathers the whole output, because one read may bring part of a line. It is searched for
    // "serving" now and for the link's MTU later.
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
                // A copy, so it stays usable however the repository's list changes; the later
                // connects and removals in run() use it.
                found = discovered.front();
            }
            return found.has_value();
        },
        30000);
    if (!check(seen, "the scan finds the sensor by its service")) {
        return 1;
    }
    check(found->name == "PZ-Voltage", "the sensor advertises its name", found->name);

    // The sensor is removed while GATT writes of its start are in flight: the teardown's writes
    // overlap them on one service, and each must end on its own, none by time-out.
    struct Removal {
        RecordingCentral::Step step;
        int nth;
        const char* check;
    };
    // The two notification cases differ only in `nth`: the first switch-on is for MEASUREMENT and
    // the second for CONTROL.
    const std::array<Removal, 3> removals{{
        {RecordingCentral::Step::notifyOn, 1,
         "removing the sensor while MEASUREMENT's notifications are switched on ends every write "
         "at once"},
        {RecordingCentral::Step::notifyOn, 2,
         "removing the sensor while CONTROL's notifications are switched on ends every write at "
         "once"},
        {RecordingCentral::Step::write, 1,
         "removing the sensor while its first request is written ends every write at once"},
    }};
    for (const auto& removal : removals) {
        // Stays empty while the rounds go well. The first bad round fills it, which ends the loop
        // and gives the single check its detail.
        std::string trouble;
        for (int round = 1; round <= removalRounds && trouble.empty(); ++round) {
            bleCentral.writeFailures.clear();
            // Armed before connect(), since the task starts running inside that call and the step
            // could otherwise pass uncounted.
            bleCentral.after(removal.step, removal.nth, [&] { repository->remove(found->id); });
            const int disconnectsBefore = bleCentral.disconnects;
            auto abandoned = repository->connect(*found);
            // Only the end of connecting matters here; whether it succeeded or failed is not read.
            const bool abandonedInTime = finish(abandoned, 40000);
            const bool disconnected =
                waitFor([&] { return bleCentral.disconnects > disconnectsBefore; }, 8000);
            // Waited for after the disconnect, because the counts can also be equal for a moment
            // between two writes of the start or the teardown.
            const bool settled = waitFor([&] { return bleCentral.writesSettled(); }, 3000);
            // Writes may fail when their link is taken away, so other failures are accepted. A
            // time-out means that a write was left waiting instead of being ended.
            const bool timedOut =
                std::any_of(bleCentral.writeFailures.begin(), bleCentral.writeFailures.end(),
                            [](const std::string& failure) {
                                return failure.find("connectionTimeout") != std::string::npos;
                            });
            // Disarms the hook in case connecting never reached the step; left armed, it would
            // remove the sensor during a later connection.
            bleCentral.after(removal.step, 0, nullptr);
            if (!abandonedInTime || !disconnected || !settled || timedOut ||
                !repository->sensors().empty()) {
                trouble = "round " + std::to_string(round) + ":" +
                          (abandonedInTime ? "" : " connecting did not end") +
                          (disconnected ? "" : " no disconnect") +
                          (settled ? "" : " writes still waiting") +
                          (timedOut ? " a write timed out" : "") +
                          (repository->sensors().empty() ? "" : " the sensor is still listed");
            }
        }
        check(trouble.empty(), removal.check, trouble);
    }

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
    // The handle is kept because dropping it ends the listening. The callback reads `controller`
    // by reference, so it is cancelled before that variable gets another controller.
    auto listening = controller->addListener([&] {
        const auto updated = controller->lastUpdated();
        // A notification with an unchanged update time brings no new measurement and is not
        // counted.
        if (!updated || updated == lastSeen) {
            return;
        }
        lastSeen = updated;
        ++updates;
        // With noise of at most 0.04 V the extremes are 11.4 - 1.65 - 0.04 = 9.71 V and 11.4 +
        // 1.65 + 0.04 = 13.09 V. At 0.01 V per raw step these are 971 and 1309, just inside the
        // limits. The size is tested before readings[0] is touched, and one bad reading keeps
        // `plausible` false for good.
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
    // The first update opens the count, so 20 updates make 19 intervals: in 1900 ms that is 19 *
    // 1000 / 1900 = 10.0 per second. The guard keeps out a negative count and a division by zero.
    if (updates > 1 && elapsed > 0) {
        figure("measurements-per-second",
               static_cast<double>(updates - 1) * 1000.0 / static_cast<double>(elapsed));
    }
    // `plausible` starts out true, so without the count this would pass when nothing arrived.
    check(updates > 0 && plausible, "the measurements are plausible voltages");

    auto identify = controller->identify();
    check(finish(identify, 5000) && !controller->lastError(), "identify succeeds",
          errorOf(*controller));
    auto zero = controller->zero(0);
    check(finish(zero, 5000) && failureOf(zero).empty() && !controller->lastError(),
          "zeroing channel 0 succeeds", errorOf(*controller));

    // Two commands whose writes overlap: each write ends with its own confirmation.
    bleCentral.writeFailures.clear();
    auto identifyAgain = controller->identify();
    // Started before the loop runs again, so the first command has had no chance to receive its
    // confirmation through the loop.
    auto zeroAgain = controller->zero(0);
    check(finish(identifyAgain, 5000) && finish(zeroAgain, 5000) && failureOf(zeroAgain).empty() &&
              !controller->lastError() &&
              waitFor([&] { return bleCentral.writesSettled(); }, 3000) &&
              bleCentral.writeFailures.empty(),
          "identify and zero sent back to back are both confirmed",
          errorOf(*controller) + (bleCentral.writeFailures.empty()
                                      ? std::string()
                                      : " " + bleCentral.writeFailures.front()));

    auto stopping = controller->stopStream();
    check(finish(stopping, 5000) && !controller->lastError() &&
              controller->state() == SensorConnectionState::connected,
          "streaming stops", errorOf(*controller));
    // Measurements on their way when the stream stopped may still come in, so they are let through
    // before the count is taken. The second pause keeps the loop running too, or a late one could
    // not show up.
    pause(300);
    const int afterStop = updates;
    pause(700);
    check(updates == afterStop, "no measurements after stopping");

    auto restarting = controller->startStream();
    // Read before the loop runs again, so the three updates waited for below arrive after the
    // restart.
    const int beforeRestart = updates;
    check(finish(restarting, 5000) && controller->state() == SensorConnectionState::streaming &&
              waitFor([&] { return updates >= beforeRestart + 3; }, 3000),
          "streaming resumes", errorOf(*controller));

    // -1 stands for no reported MTU and fails the comparison below.
    const int mtu = bleCentral.reportedMtu.value_or(-1);
    figure("central-mtu", mtu);
    figure("central-frame-payload-bytes", BleTransport::maxFramePayloadFor(mtu));
    // The simulator reports the MTU BlueZ gave it and the payload limit that follows.
    const auto mtuLine = simOutput.lastIndexOf("link MTU ");
    // Stays empty when the simulator printed no such line. The search runs from the end of the
    // output, so a report left by an earlier connection is not taken for the current one.
    std::optional<int> sensorMtu;
    if (mtuLine >= 0) {
        const auto line = simOutput.mid(mtuLine, simOutput.indexOf('\n', mtuLine) - mtuLine);
        std::printf("FIGURE sensor-side %s\n", line.constData());
        // "link MTU " is 9 characters long, so the number starts at 9 and ends at the comma. In
        // "link MTU 185, ..." the comma is at 12, which leaves 3 characters, "185".
        sensorMtu = line.mid(9, line.indexOf(',') - 9).toInt();
    }
    check(sensorMtu.has_value(), "the sensor learns the link's MTU from its writes");
    // 23 is the MTU a Bluetooth LE link has without negotiation, so a larger value shows that one
    // took place. An empty `sensorMtu` equals no number and fails as well.
    check(mtu > 23 && mtu == sensorMtu,
          "the central's frames use the MTU BlueZ negotiated, as the sensor's do",
          std::to_string(mtu) + " against " + std::to_string(sensorMtu.value_or(-1)));

    // Removed and added again at once: the old link's teardown runs while the new connection
    // starts, and must leave it alone.
    listening.cancel();
    // Taken before remove(), so a disconnect the teardown asks for right away is counted too.
    const int disconnectsBeforeReconnect = bleCentral.disconnects;
    repository->remove(found->id);
    auto reconnecting = repository->connect(*found);
    std::shared_ptr<SensorController> reconnected;
    check(finish(reconnecting, 40000) && failureOf(reconnecting, &reconnected).empty() &&
              reconnected && reconnected->state() == SensorConnectionState::streaming,
          "a sensor removed and added again at once connects and streams",
          reconnected ? errorOf(*reconnected) : std::string());
    if (!reconnected) {
        return 1;
    }
    controller = reconnected;
    // The result is dropped because the check below tests the same condition again.
    waitFor([&] { return bleCentral.disconnects > disconnectsBeforeReconnect; }, 15000);
    // Counting starts afresh once the old link's disconnect was requested, so the ten updates
    // below show a stream that outlived it.
    updates = 0;
    lastSeen.reset();
    listening = controller->addListener([&] {
        if (controller->lastUpdated() != lastSeen) {
            lastSeen = controller->lastUpdated();
            ++updates;
        }
    });
    check(bleCentral.disconnects > disconnectsBeforeReconnect &&
              waitFor([&] { return updates >= 10; }, 5000) &&
              controller->state() == SensorConnectionState::streaming,
          "the old link's teardown leaves the new connection streaming",
          std::to_string(updates) + " " + errorOf(*controller));

    // Asks the process to end instead of killing it, so the simulator can still shut down by
    // itself and return an exit code.
    sim.terminate();
    check(waitFor(
              [&] {
                  // The text is compared exactly, so a change to the application's message has to
                  // be made here too.
                  return controller->state() == SensorConnectionState::disconnected &&
                         controller->lastError() == "传感器连接已断开";
              },
              20000),
          "the controller reports the lost link when the simulator is killed mid-stream",
          std::string(label(controller->state())) + " " + errorOf(*controller));
    check(sim.waitForFinished(10000) && sim.exitStatus() == QProcess::NormalExit &&
              sim.exitCode() == 0,
          "the simulator exits cleanly");

    // Cancelled first, so notifications from the removal no longer reach the callback.
    listening.cancel();
    repository->remove(found->id);
    // The local pointer still holds the controller, so it can be asked after the repository has
    // let go of it.
    check(repository->sensors().empty() && controller->isDisposed(),
          "removing the sensor disposes its controller");
    // Gives the teardown half a second of event loop while the objects it uses still exist; they
    // are destroyed when run() returns.
    pause(500);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Set before Qt starts, so a crash during its start-up prints a stack too.
    std::signal(SIGSEGV, printStackAndDie);
    std::signal(SIGABRT, printStackAndDie);
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <quorvel-sensor-sim> <sensor adapter> <central address>\n",
                     argv[0]);
        return 2;
    }
    // The return value is not needed: each early return in run() follows a failed check, so the
    // counters already carry it.
    run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
        QBluetoothAddress(QString::fromLocal8Bit(argv[3])));
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
