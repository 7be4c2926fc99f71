// The repository's rules for wired sensors, on the virtual clock: a port that does not answer is
// no sensor, a pulled cable leaves its card, and the card's port listed again is connected in
// the same place.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/export/inline_file_writer.h"
#include "data/sensor_repository.h"
#include "data/transport/sensor_transport_exception.h"
#include "data/transport/serial_failure_text.h"
#include "data/transport/serial_port_choice.h"
#include "tests/support/fake_bluetooth_transport.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/fake_wired_transport.h"
#include "tests/support/task_failure.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::failureOf;

// Wires a real repository to fake Bluetooth and wired transports, with one USB port listed. Tests
// steer the wired fake through its list of ports and its answering flag, advance the loop, and
// read the outcome from the repository and the fake's count of connection attempts.
class WiredSensorRepositoryTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    FakePathService folders;
    InlineFileWriter files;
    DataRecorder recorder{loop, folders, files};
    DemoTransport demo{loop};
    FakeBluetoothTransport bluetooth{loop};
    FakeWiredTransport wired{loop};
    // Declared after everything it is handed, so those objects exist before it is built and are
    // still there when the fixture lets go of it.
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth, &wired);
    SerialPortDescription port = FakeWiredTransport::usbPort("ttyUSB0");

    void SetUp() override { wired.listed = {port}; }

    void TearDown() override {
        for (const auto& sensor : repository->sensors()) {
            repository->remove(sensor->sensor().id);
        }
        // Gives work started by the removals time to finish on the loop before the fixture's
        // members are destroyed.
        loop.advance(10s);
    }

    // The caller keeps the task and advances the loop before taking its result, since connecting
    // takes virtual time.
    Task<std::shared_ptr<SensorController>> connectPort() {
        return repository->connect(SerialPortChoice::sensorFor(port));
    }

    // Pulls the cable: the line reports the loss and the port leaves the list.
    void pull() {
        // Needs an earlier connection, because it disposes the link the fake handed out last.
        startWithoutWaiting(wired.last->dispose());
        wired.listed.clear();
        loop.advance(1ms);
    }
};

TEST_F(WiredSensorRepositoryTest, APortThatDoesNotAnswerIsReportedAndNotListed) {
    // Set before connecting, so the attempt meets a silent device and has to run into its timeout
    // within the 10 s below.
    wired.answers = false;
    auto connecting = connectPort();
    loop.advance(10s);
    EXPECT_EQ(failureOf(connecting), serialNoAnswerText);
    EXPECT_TRUE(repository->sensors().empty());
    // A failed attempt must not go on occupying one of the limited sensor places.
    EXPECT_EQ(repository->countTowardsLimit(), 0U);
}

TEST_F(WiredSensorRepositoryTest, APulledCableKeepsTheCardUntilThePortIsBackThenReconnectsInPlace) {
    // A demo sensor takes the first position, so the wired card sits at index 1 and a reconnect
    // that moved it would show.
    auto voltmeter = repository->addDemoSensor(ChannelKind::voltage);
    loop.advance(1s);
    auto connecting = connectPort();
    loop.advance(2s);
    const auto first = connecting.result();
    ASSERT_EQ(first->state(), SensorConnectionState::streaming);
    // Leaves one record behind, so the end of the test can tell that replacing the controller did
    // not lose it.
    ASSERT_TRUE(repository->recordSnapshot());

    pull();
    EXPECT_EQ(first->state(), SensorConnectionState::disconnected);
    loop.advance(10s);
    EXPECT_EQ(wired.connects, 1) << "no port, no attempt";
    EXPECT_EQ(repository->sensors().size(), 2U);

    wired.listed = {port};
    // One interval for the repository to notice the port, then 2 s for the connection to be made,
    // the same time the first one was given.
    loop.advance(SensorRepository::replugInterval + 2s);
    EXPECT_EQ(wired.connects, 2);
    const auto sensors = repository->sensors();
    ASSERT_EQ(sensors.size(), 2U);
    EXPECT_NE(sensors[1], first) << "the wired card, second, in its place";
    // The reconnect builds a new controller under the old id and disposes the old one, so a
    // pointer kept from before must not be used as the live sensor.
    EXPECT_EQ(sensors[1]->sensor().id, first->sensor().id);
    EXPECT_EQ(sensors[1]->state(), SensorConnectionState::streaming);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(recorder.records().size(), 1U);
}

// A device that is back but does not answer costs one try per plug-in, and the card stays.
TEST_F(WiredSensorRepositoryTest,
       AFailedReconnectLeavesTheDisconnectedCardAndWaitsForTheNextPlugIn) {
    auto connecting = connectPort();
    loop.advance(2s);
    const auto first = connecting.result();
    pull();

    wired.answers = false;
    wired.listed = {port};
    // Long enough for several looks at the list, yet the count goes from 1 to just 2: the port
    // staying listed does not earn another try.
    loop.advance(30s);
    EXPECT_EQ(wired.connects, 2);
    ASSERT_EQ(repository->sensors().size(), 1U);
    EXPECT_EQ(repository->sensors().front(), first);
    EXPECT_FALSE(first->isDisposed());

    // Connecting by hand is allowed at any time and is the third attempt. Its failure goes to the
    // caller and leaves the old card in place.
    auto byHand = connectPort();
    loop.advance(10s);
    EXPECT_EQ(failureOf(byHand), serialNoAnswerText);
    EXPECT_EQ(repository->sensors().front(), first);

    // The port has to be missing for a whole interval, so that the repository sees it gone.
    // Otherwise listing it again would not count as a new plug-in.
    wired.listed.clear();
    loop.advance(SensorRepository::replugInterval);
    wired.answers = true;
    wired.listed = {port};
    loop.advance(SensorRepository::replugInterval + 2s);
    // The first connection, the failed automatic one, the failed one by hand and this successful
    // one.
    EXPECT_EQ(wired.connects, 4);
    EXPECT_EQ(repository->sensors().front()->state(), SensorConnectionState::streaming);
}

TEST_F(WiredSensorRepositoryTest, AConnectedWiredSensorIsNotConnectedTwice) {
    auto connecting = connectPort();
    loop.advance(2s);
    const auto first = connecting.result();
    // Asking for a port that is already connected yields the existing controller and opens no
    // second link, which would compete for the same port.
    auto again = connectPort();
    loop.advance(2s);
    EXPECT_EQ(again.result(), first);
    EXPECT_EQ(wired.connects, 1);
}

}  // namespace
}  // namespace quorvel
