/*
 * Runs the serial port code against kernel pseudo-terminals instead of real hardware. In the
 * fixture's tests the bytes go from a simulated sensor through the terminal, the serial transport
 * and the repository to a controller, whose state and readings are checked. Everything runs on one
 * thread in real time, so a test has to keep processing Qt events while it waits, which waitFor()
 * and await() do. The tests at the end open ports directly, to check the line settings and the
 * text for a missing port.
 */
#include "platform/qt_serial_ports.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/export/inline_file_writer.h"
#include "data/sensor_repository.h"
#include "data/transport/demo_transport.h"
#include "data/transport/serial_failure_text.h"
#include "data/transport/serial_port_choice.h"
#include "domain/protocol/message_type.h"
#include "domain/protocol/sensor_frame.h"
#include "platform/qt_event_loop.h"
#include "sensor_sim/serial_peripheral.h"
#include "tests/support/fake_bluetooth_transport.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/fake_preferences_store.h"
#include "tests/support/temporary_directory.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// A raw kernel pseudo-terminal pair. The test keeps the port's side open as well, so that the
// device side reads nothing but the host's bytes while the host has the port closed.
struct PseudoTerminal {
    int device = -1;
    int port = -1;
    std::string portPath;

    PseudoTerminal() {
        // Raw mode turns off echo and the translation of line ends, which would alter binary
        // frames on their way.
        termios raw{};
        ::cfmakeraw(&raw);
        std::array<char, 128> name{};
        // If this fails, both descriptors stay -1 and portPath stays empty, which is what the
        // tests check before they use the line.
        if (::openpty(&device, &port, name.data(), &raw, nullptr) == 0) {
            portPath = name.data();
        }
    }
    // Closes only what is still held: after takeDevice() the device is -1 here, and its new owner
    // closes it.
    ~PseudoTerminal() {
        if (device >= 0) {
            ::close(device);
        }
        if (port >= 0) {
            ::close(port);
        }
    }
    // A copy would close the same descriptors a second time.
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The device side, for a peripheral to own.
    int takeDevice() { return std::exchange(device, -1); }
};

// The whole wired path on real time: the repository, the serial transport and link on a real
// pseudo-terminal, the simulated sensor on its other side. The port is listed under a link of
// its own, as the simulator offers it, so that a sensor plugged in again has the same port.
class WiredSensorTest : public ::testing::Test {
protected:
    // The order of the members matters: the loop, the recorder and the transports are passed to
    // those declared after them, and members are destroyed in reverse, so the users go before what
    // they use.
    QtEventLoop loop;
    FakePathService folders;
    InlineFileWriter files;
    DataRecorder recorder{loop, folders, files};
    DemoTransport demo{loop};
    FakeBluetoothTransport bluetooth{loop};
    TemporaryDirectory directory;
    std::string location = (directory.path() / "quorvel-sim").string();
    QtSerialPorts serial{loop, nullptr, {location}};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth, &serial);
    std::unique_ptr<PseudoTerminal> line;
    std::unique_ptr<SerialPeripheral> peripheral;
    // Handed to the peripheral when plugIn() makes it, so a test sets it before plugging in.
    SerialPeripheral::Bytes noise;

    // The sensors are removed while the simulated device is still there. Events already queued
    // then run before the members they may refer to are destroyed.
    void TearDown() override {
        for (const auto& listed : repository->sensors()) {
            repository->remove(listed->sensor().id);
        }
        peripheral.reset();
        QCoreApplication::processEvents();
    }

    // A new line at the listed location, with the simulated sensor on it unless `served` is false.
    void plugIn(int rateHz = 10, bool served = true) {
        // The old peripheral goes before the line it was served on is replaced.
        peripheral.reset();
        line = std::make_unique<PseudoTerminal>();
        ASSERT_FALSE(line->portPath.empty());
        // QFile::link does not replace an existing file, so the old link has to go first. The new
        // terminal may have another path, but the listed location stays the same.
        QFile::remove(QString::fromStdString(location));
        ASSERT_TRUE(
            QFile::link(QString::fromStdString(line->portPath), QString::fromStdString(location)));
        if (served) {
            DemoSpec spec = DemoTransport::specFor("demo-voltage-1");
            spec.defaultRateHz = static_cast<std::uint16_t>(rateHz);
            // The peripheral takes over the device's descriptor. Without one, the descriptor stays
            // in `line`, and the test can play the device itself.
            peripheral = std::make_unique<SerialPeripheral>(loop, spec, line->takeDevice(), noise);
        }
    }

    // Checks the condition before the time, so one that already holds succeeds without running any
    // events. Otherwise it handles events in turns of at most 20 ms until the condition holds, and
    // gives false once the limit has passed.
    static bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 8s) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > limit.count()) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // Nothing comes back when the task is not done in time; a task that failed throws from
    // result(). Tasks without a value are waited for with waitFor() instead, as there is no
    // std::optional<void>.
    template <typename T>
    std::optional<T> await(Task<T>& task) {
        if (!waitFor([&] { return task.isDone(); })) {
            return std::nullopt;
        }
        return task.result();
    }

    // Gives a sensor with an empty id when the location is not listed.
    [[nodiscard]] DiscoveredSensor listedPort() {
        for (const auto& port : repository->wiredPorts()) {
            if (port.systemLocation == location) {
                return SerialPortChoice::sensorFor(port);
            }
        }
        return {};
    }

    // Null when connecting took too long. The check is an EXPECT because an ASSERT cannot be used
    // in a function that returns a value.
    std::shared_ptr<SensorController> connectListed() {
        const DiscoveredSensor wiredSensor = listedPort();
        EXPECT_FALSE(wiredSensor.id.empty()) << "the port is listed";
        auto connecting = repository->connect(wiredSensor);
        const auto controller = await(connecting);
        return controller.value_or(nullptr);
    }

    // Counts changes of the time of the last update and not calls of the listener, which may also
    // be told of other changes. When time runs out, the number is smaller than the one wanted.
    int readingsWithin(const std::shared_ptr<SensorController>& controller, int wanted) {
        int readings = 0;
        std::optional<SensorController::TimePoint> last = controller->lastUpdated();
        const Subscription counting = controller->addListener([&] {
            if (controller->lastUpdated() != last) {
                last = controller->lastUpdated();
                ++readings;
            }
        });
        waitFor([&] { return readings >= wanted; });
        return readings;
    }
};

TEST_F(WiredSensorTest, APortChosenFromTheListStreamsAtTheRateItAnswered) {
    for (const int rate : {10, 100}) {
        plugIn(rate);
        const auto controller = connectListed();
        ASSERT_NE(controller, nullptr) << rate;
        ASSERT_EQ(controller->state(), SensorConnectionState::streaming) << rate;
        EXPECT_EQ(controller->info().model, peripheral->device().spec().model);
        ASSERT_TRUE(controller->streamState().has_value());
        EXPECT_EQ(controller->streamState()->rateHz, rate);
        // At 10 readings a second, 20 of them take about two seconds, well within the eight that
        // waitFor() allows.
        EXPECT_EQ(readingsWithin(controller, 20), 20) << rate;
        // Frees the location for the next round, which puts a new line there.
        repository->remove(controller->sensor().id);
    }
}

TEST_F(WiredSensorTest, CommandsReachTheDevice) {
    plugIn();
    const auto controller = connectListed();
    ASSERT_NE(controller, nullptr);

    auto identifying = controller->identify();
    ASSERT_TRUE(waitFor([&] { return identifying.isDone(); }));
    EXPECT_FALSE(controller->lastError().has_value());

    auto zeroing = controller->zero(0);
    // await() gives an optional, so running out of time fails this comparison as well.
    ASSERT_EQ(await(zeroing), ZeroResult{});

    auto pausing = controller->stopStream();
    ASSERT_TRUE(waitFor([&] { return pausing.isDone(); }));
    // Pausing ends the stream but not the connection, and the next line asks the device itself
    // whether it stopped.
    EXPECT_EQ(controller->state(), SensorConnectionState::connected);
    EXPECT_FALSE(peripheral->device().isStreaming());

    auto resuming = controller->startStream();
    ASSERT_TRUE(waitFor([&] { return resuming.isDone(); }));
    EXPECT_EQ(controller->state(), SensorConnectionState::streaming);
    EXPECT_GE(readingsWithin(controller, 3), 3);
}

// The line as a classroom has it: noise before every frame must not cost a reading.
TEST_F(WiredSensorTest, GarbageBetweenFramesIsSkipped) {
    noise = {0x00, 0xFF, 0x13, 0x7E, 0x42};
    plugIn(100);
    const auto controller = connectListed();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->state(), SensorConnectionState::streaming);
    EXPECT_EQ(readingsWithin(controller, 30), 30);
    EXPECT_FALSE(controller->lastError().has_value());
}

TEST_F(WiredSensorTest, APulledCableShowsDisconnectedKeepsTheRowsAndReconnectsWhenPluggedBack) {
    plugIn();
    const auto controller = connectListed();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(readingsWithin(controller, 2), 2);
    ASSERT_TRUE(repository->recordSnapshot());

    // Pulls the cable: the peripheral goes with the device's descriptor, then the line closes the
    // side that the test kept open. The link at the location now leads nowhere until plugIn()
    // replaces it.
    peripheral.reset();
    line.reset();
    ASSERT_TRUE(
        waitFor([&] { return controller->state() == SensorConnectionState::disconnected; }));
    EXPECT_EQ(recorder.records().size(), 1U);
    EXPECT_EQ(repository->sensors().size(), 1U) << "the card stays, shown disconnected";

    // Plugged back: the repository notices the port and connects it by itself.
    plugIn();
    // No connect() is called here, so reaching this state shows that the repository did it alone.
    ASSERT_TRUE(waitFor([&] {
        return repository->sensors().front()->state() == SensorConnectionState::streaming;
    }));
    ASSERT_EQ(repository->sensors().size(), 1U);
    // The card gets a new controller in place of the old one, which this test still holds and can
    // therefore ask whether it was disposed.
    EXPECT_NE(repository->sensors().front(), controller);
    EXPECT_TRUE(controller->isDisposed());
    EXPECT_EQ(recorder.records().size(), 1U);
}

// Half of the device's answer and then nothing: the port is no sensor, and is closed again.
TEST_F(WiredSensorTest, APortThatNeverAnswersIsReportedAndClosed) {
    plugIn(10, false);
    // The device's side is made non-blocking below, because the test reads it between turns of the
    // event loop. A blocking read would stop the host, on the same thread, from ever sending its
    // request.
    std::array<std::uint8_t, 64> request{};
    ::fcntl(line->device, F_SETFL, ::fcntl(line->device, F_GETFL) | O_NONBLOCK);
    auto connecting = repository->connect(listedPort());
    ASSERT_TRUE(waitFor([&] { return ::read(line->device, request.data(), request.size()) > 0; }))
        << "the host asked for the device information";
    const auto answer = SensorFrame(MessageType::info, 0x0D, 0, {1, 0, 3, 4, 5, 6}).encode();
    // The frame is cut in the middle, so the host has the start of an answer that never becomes
    // complete.
    ASSERT_EQ(::write(line->device, answer.data(), answer.size() / 2),
              static_cast<ssize_t>(answer.size() / 2));

    ASSERT_TRUE(waitFor([&] { return connecting.isDone(); }));
    try {
        connecting.result();
        ADD_FAILURE() << "connected";
    } catch (const SensorTransportException& failure) {
        EXPECT_STREQ(failure.what(), serialNoAnswerText);
    }
    EXPECT_TRUE(repository->sensors().empty());
}

// The rate chosen for a port is kept in the preferences and the port opens at it.
TEST(QtSerialPortsTest, APortOpensAtItsRememberedRate) {
    QtEventLoop loop;
    PseudoTerminal line;
    ASSERT_FALSE(line.portPath.empty());
    const auto store = std::make_shared<FakePreferencesStore>();
    struct Case {
        int chosen;
        speed_t opened;
    };
    // 0 stands for no choice: nothing is stored, and the port is expected to open at 115200.
    for (const auto& [chosen, opened] :
         {Case{0, B115200}, Case{9600, B9600}, Case{57600, B57600}}) {
        if (chosen != 0) {
            // This object lasts only for the one statement, so the next one can learn the rate
            // only from the shared store.
            QtSerialPorts(loop, store).setBaudRate(line.portPath, chosen);
        }
        QtSerialPorts serial(loop, store);
        auto connecting = serial.connect(DiscoveredSensor{
            std::string(SerialPortChoice::idPrefix) + line.portPath, "pty", std::nullopt});
        ASSERT_TRUE(connecting.isDone());
        const auto link = connecting.result();
        termios settings{};
        // The settings belong to the terminal and not to a descriptor, so the test's own
        // descriptor shows what the host set through its own.
        ASSERT_EQ(::tcgetattr(line.port, &settings), 0);
        EXPECT_EQ(::cfgetospeed(&settings), opened) << chosen;
        // Eight data bits, and below no parity and a single stop bit.
        EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB), 0U);
        startWithoutWaiting(link->dispose());
    }
}

TEST(QtSerialPortsTest, AMissingPortSaysToCheckTheCable) {
    QtEventLoop loop;
    QtSerialPorts serial(loop, nullptr);
    DiscoveredSensor gone{"serial:/dev/ttyUSB-quorvel-none", "USB Serial", std::nullopt};
    auto connecting = serial.connect(gone);
    // Opening fails within connect() itself, so the task is done before any event has run.
    ASSERT_TRUE(connecting.isDone());
    try {
        connecting.result();
        ADD_FAILURE() << "opened";
    } catch (const SensorTransportException& failure) {
        // The message names the port without its directory: "/dev/ttyUSB-quorvel-none" appears as
        // "ttyUSB-quorvel-none".
        EXPECT_EQ(failure.message(),
                  serialOpenFailureText(SerialOpenFailure::missing, "ttyUSB-quorvel-none", true));
    }
}

}  // namespace
}  // namespace quorvel
