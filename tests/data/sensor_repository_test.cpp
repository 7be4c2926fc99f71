/*
 * Drives a sensor repository on a hand-turned event loop, with a simulated transport and a fake
 * Bluetooth one behind it, and checks its list, its limit, its scans and its snapshots between
 * steps. A call does part of its work at once and the rest when the loop is run or advanced, so
 * where a test turns the loop decides what a check can see. Failures are scripted on the fake and
 * read back as messages, an empty one meaning success.
 */
#include "data/sensor_repository.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/transport/sensor_transport_exception.h"
#include "tests/support/fake_bluetooth_transport.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/task_failure.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::failureOf;

class SensorRepositoryTest : public ::testing::Test {
protected:
    // Declared first because the recorder, transports and repository are constructed with it:
    // members are destroyed in reverse order, so the loop outlives them.
    ManualEventLoop loop;
    FakePathService folders;
    DataRecorder recorder{loop, folders};
    DemoTransport demo{loop};
    FakeBluetoothTransport bluetooth{loop};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    int notifications = 0;
    Subscription listening = repository->addListener([this] { ++notifications; });

    void TearDown() override {
        for (const auto& sensor : repository->sensors()) {
            repository->remove(sensor->sensor().id);
        }
        loop.advance(1s);
    }

    // Moves time on by a second, enough for the connect to finish. That second also counts against
    // a running scan, and result() throws if the connect failed, as it does when eight places are
    // taken.
    std::shared_ptr<SensorController> addVoltmeter() {
        auto adding = repository->addDemoSensor(ChannelKind::voltage);
        loop.advance(1s);
        return adding.result();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& sensor : repository->sensors()) {
            result.push_back(sensor->displayName());
        }
        return result;
    }
};

// The number follows a sensor's place among those of the same name, not its id: once
// demo-voltage-1 goes, demo-voltage-2 reads "电压表" and demo-voltage-3 "电压表 2".
TEST_F(SensorRepositoryTest, SensorsSharingANameAreNumberedAndRenumberedOnRemoval) {
    addVoltmeter();
    addVoltmeter();
    addVoltmeter();
    EXPECT_EQ(names(), (std::vector<std::string>{"电压表", "电压表 2", "电压表 3"}));
    EXPECT_EQ(repository->sensors()[2]->state(), SensorConnectionState::streaming);

    repository->remove("demo-voltage-1");
    EXPECT_EQ(names(), (std::vector<std::string>{"电压表", "电压表 2"}));

    // The freed index is used again, with the same identity.
    const auto again = addVoltmeter();
    EXPECT_EQ(again->sensor().id, "demo-voltage-1");
    EXPECT_EQ(again->sensor().rssi, -46);
    EXPECT_EQ(names(), (std::vector<std::string>{"电压表", "电压表 2", "电压表 3"}));
}

TEST_F(SensorRepositoryTest, SimulatedAndRealSensorsOfOneNameShareTheNumbering) {
    addVoltmeter();
    // The id has nothing in common with the simulated one; the shared name alone makes this number
    // 2.
    auto connecting = repository->connect(DiscoveredSensor{"AA:BB", "电压表", -60});
    loop.advance(1s);
    EXPECT_EQ(connecting.result()->displayName(), "电压表 2");
}

TEST_F(SensorRepositoryTest, NoMoreThanEightSensorsAndDuplicatesReturnTheFirst) {
    const auto first = addVoltmeter();
    // With room left, a known device gets the controller that already exists, without a turn of
    // the loop.
    auto duplicate = repository->addDemoDevice(first->sensor());
    ASSERT_TRUE(duplicate.isDone());
    EXPECT_EQ(duplicate.result(), first);

    for (int i = 0; i < 7; ++i) {
        addVoltmeter();
    }
    ASSERT_EQ(repository->sensors().size(), 8U);
    auto ninth = repository->addDemoSensor(ChannelKind::current);
    // The same device is refused now: with eight places taken, the limit is checked before
    // duplicates.
    auto again = repository->addDemoDevice(first->sensor());
    EXPECT_EQ(failureOf(ninth), "最多同时连接 8 台传感器");
    EXPECT_EQ(failureOf(again), "最多同时连接 8 台传感器");
    EXPECT_EQ(repository->sensors().size(), 8U);
}

// A place is taken when connect is called, not when it finishes. The count is connected sensors
// plus connects in progress, so 7 + 1 makes 8 while the list still shows 7.
TEST_F(SensorRepositoryTest, ConnectsStillRunningCountTowardsTheLimit) {
    for (int i = 0; i < 7; ++i) {
        addVoltmeter();
    }
    // A Bluetooth connect left running, say from a sheet closed meanwhile.
    bluetooth.holdConnects = true;
    auto bluetoothConnect = repository->connect(DiscoveredSensor{"AA:01", "电压表", -60});
    loop.runUntilIdle();
    EXPECT_EQ(repository->sensors().size(), 7U);
    EXPECT_EQ(repository->countTowardsLimit(), 8U);
    EXPECT_TRUE(repository->isFull());

    auto ninth = repository->addDemoSensor(ChannelKind::current);
    EXPECT_EQ(failureOf(ninth), "最多同时连接 8 台传感器");

    bluetooth.releaseConnects();
    loop.advance(1s);
    EXPECT_EQ(failureOf(bluetoothConnect), "");
    EXPECT_EQ(repository->sensors().size(), 8U);
    EXPECT_EQ(repository->countTowardsLimit(), 8U);

    // A connect that fails gives its place back.
    repository->remove("AA:01");
    bluetooth.holdConnects = true;
    auto failing = repository->connect(DiscoveredSensor{"AA:02", "电压表", -60});
    loop.runUntilIdle();
    EXPECT_EQ(repository->countTowardsLimit(), 8U);
    // Set while the connect is held, so the failure strikes an attempt that already has its place:
    // 7 + 1 falls back to 7.
    bluetooth.connectFailure = "连接超时，请让传感器靠近电脑后重试";
    bluetooth.releaseConnects();
    loop.advance(1s);
    EXPECT_EQ(failureOf(failing), "连接超时，请让传感器靠近电脑后重试");
    EXPECT_EQ(repository->countTowardsLimit(), 7U);
    EXPECT_FALSE(repository->isFull());
}

TEST_F(SensorRepositoryTest, ASecondConnectToASensorBeingConnectedWaitsForTheFirst) {
    // Both passes share one repository and one fake, so each resets the counter and the hold and
    // leaves nothing connected.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "succeeding");
        bluetooth.connects = 0;
        bluetooth.holdConnects = true;
        const DiscoveredSensor sensor{"AA:01", "电压表", -60};
        auto first = repository->connect(sensor);
        // Issued before the loop runs, so the first attempt is still open; the second call joins
        // it instead of taking a place or asking the transport again.
        auto second = repository->connect(sensor);
        loop.runUntilIdle();
        EXPECT_EQ(repository->countTowardsLimit(), 1U);

        bluetooth.connectFailure = fails ? "传感器已断开连接" : "";
        bluetooth.releaseConnects();
        loop.advance(1s);
        EXPECT_EQ(bluetooth.connects, 1);
        ASSERT_TRUE(first.isDone());
        ASSERT_TRUE(second.isDone());
        if (fails) {
            EXPECT_EQ(failureOf(first), "传感器已断开连接");
            EXPECT_EQ(failureOf(second), "传感器已断开连接");
            EXPECT_TRUE(repository->sensors().empty());
        } else {
            EXPECT_EQ(second.result(), first.result());
            EXPECT_EQ(repository->sensors().size(), 1U);
            repository->remove(sensor.id);
        }
        EXPECT_EQ(repository->countTowardsLimit(), 0U);
    }
}

// Index 1 has to be reserved at the first call. Were only connected sensors considered, both calls
// would choose demo-voltage-1.
TEST_F(SensorRepositoryTest, SimulatedSensorsAddedTogetherTakeTheirOwnIndices) {
    auto first = repository->addDemoSensor(ChannelKind::voltage);
    auto second = repository->addDemoSensor(ChannelKind::voltage);
    EXPECT_EQ(repository->countTowardsLimit(), 2U);
    loop.advance(1s);
    EXPECT_EQ(first.result()->sensor().id, "demo-voltage-1");
    EXPECT_EQ(second.result()->sensor().id, "demo-voltage-2");
    EXPECT_EQ(names(), (std::vector<std::string>{"电压表", "电压表 2"}));
}

TEST_F(SensorRepositoryTest, AFailedConnectAddsNothingAndPassesTheErrorOn) {
    bluetooth.connectFailure = "无法连接传感器";
    auto connecting = repository->connect(DiscoveredSensor{"AA:BB", "x", -60});
    loop.advance(1s);
    EXPECT_EQ(failureOf(connecting), "无法连接传感器");
    EXPECT_TRUE(repository->sensors().empty());
    EXPECT_GT(notifications, 0);
}

TEST_F(SensorRepositoryTest, AScanListsEachDeviceOnceAndEndsAfterTwelveSeconds) {
    auto scanning = repository->startScan();
    loop.runUntilIdle();
    ASSERT_TRUE(repository->isScanning());
    bluetooth.discover("AA", "Meter A", -50);
    bluetooth.discover("BB", "Meter B", -70);
    // A repeated id neither adds an entry nor refreshes the old one: the strength stays -50, not
    // -40.
    bluetooth.discover("AA", "Meter A (renamed)", -40);
    ASSERT_EQ(repository->discovered().size(), 2U);
    EXPECT_EQ(repository->discovered()[0].rssi, -50);

    startWithoutWaiting(repository->startScan());
    EXPECT_EQ(bluetooth.scanStarts, 1) << "a running scan is kept";
    EXPECT_EQ(repository->discovered().size(), 2U);

    // 11999 ms and 1 ms more pin the end to exactly twelve seconds.
    loop.advance(11999ms);
    EXPECT_TRUE(repository->isScanning());
    loop.advance(1ms);
    EXPECT_FALSE(repository->isScanning());
    EXPECT_EQ(bluetooth.scanStops, 1);

    startWithoutWaiting(repository->startScan());
    EXPECT_TRUE(repository->discovered().empty()) << "a new scan starts a new list";
    startWithoutWaiting(repository->stopScan());
}

TEST_F(SensorRepositoryTest, ConnectingStopsTheScanUnlessTheSensorIsAlreadyConnected) {
    const auto first = addVoltmeter();
    startWithoutWaiting(repository->startScan());
    loop.runUntilIdle();

    auto duplicate = repository->addDemoDevice(first->sensor());
    EXPECT_TRUE(repository->isScanning());

    // Advances one second, far short of the scan's twelve, so the connect ends the scan and not
    // its timer.
    addVoltmeter();
    EXPECT_FALSE(repository->isScanning());
}

TEST_F(SensorRepositoryTest, AScanThatCannotStartResetsAndReportsTheFailure) {
    bluetooth.scanFailure = "蓝牙未开启";
    auto scanning = repository->startScan();
    loop.runUntilIdle();
    ASSERT_TRUE(scanning.isDone());
    EXPECT_THROW(scanning.result(), SensorTransportException);
    EXPECT_FALSE(repository->isScanning());
}

// A scan that breaks off after starting reports through scanFailures(), whereas one that cannot
// start throws from the startScan task.
TEST_F(SensorRepositoryTest, AScanThatFailsLaterEndsAndReportsTheFailure) {
    std::vector<std::string> failures;
    auto tap = repository->scanFailures().listen(
        [&](const std::string& message) { failures.push_back(message); });
    bluetooth.failScan("ignored: no scan runs");
    startWithoutWaiting(repository->startScan());
    loop.runUntilIdle();
    bluetooth.discover("AA", "Meter A", -50);
    // Cleared so that the check below sees what the failure causes, not what the start and the
    // discovery did.
    notifications = 0;

    bluetooth.failScan("蓝牙未开启或不可用，请检查系统蓝牙设置");
    EXPECT_FALSE(repository->isScanning());
    EXPECT_GT(notifications, 0);
    EXPECT_EQ(failures, std::vector<std::string>{"蓝牙未开启或不可用，请检查系统蓝牙设置"});
    EXPECT_EQ(repository->discovered().size(), 1U) << "what was found stays listed";
    loop.runUntilIdle();
    EXPECT_EQ(bluetooth.scanStops, 1);

    // A timer left over would stop the transport a second time here, or cut the next scan short.
    loop.advance(12s);
    EXPECT_EQ(bluetooth.scanStops, 1) << "the ended scan's timer is gone";
    startWithoutWaiting(repository->startScan());
    loop.runUntilIdle();
    EXPECT_TRUE(repository->isScanning()) << "a new scan can start";
    startWithoutWaiting(repository->stopScan());
}

TEST_F(SensorRepositoryTest, SnapshotsTakeOnlySensorsWithAReading) {
    // With no sensor there is nothing to record, and the call says so by returning false.
    EXPECT_FALSE(repository->recordSnapshot());

    addVoltmeter();
    // A second sensor still connecting: it is left out.
    auto connecting = repository->addDemoSensor(ChannelKind::current);
    loop.advance(100ms);
    ASSERT_TRUE(repository->recordSnapshot());

    const auto& row = recorder.records().back();
    ASSERT_EQ(row.entries.size(), 1U);
    const auto& entry = row.entries[0];
    EXPECT_EQ(entry.sensorId, "demo-voltage-1");
    EXPECT_EQ(entry.sensorName, "电压表");
    EXPECT_EQ(entry.channelName, "电压");
    EXPECT_EQ(entry.unitSymbol, "V");
    EXPECT_EQ(entry.decimals, 2);
    EXPECT_FALSE(entry.alias);
    // 11.4 - 2.4 is 9.0, so readings from 7.5 to 10.5 pass.
    EXPECT_NEAR(entry.value, 11.4 - 2.4, 1.5);
    EXPECT_EQ(row.time, loop.now());

    loop.advance(1s);
    ASSERT_TRUE(repository->recordSnapshot());
    EXPECT_EQ(recorder.records().back().entries.size(), 2U);
}

TEST_F(SensorRepositoryTest, RemovingAnUnknownSensorChangesNothing) {
    addVoltmeter();
    // Taken after the connect, which notifies too, so equality shows that the unknown id caused no
    // notification.
    const int before = notifications;
    repository->remove("demo-voltage-7");
    EXPECT_EQ(notifications, before);
    EXPECT_EQ(repository->sensors().size(), 1U);
}

}  // namespace
}  // namespace quorvel
