/*
 * Checks when leaving the application would lose something: a connected sensor, rows that are not
 * stored, or a timed recording that is running. The fixture builds the real repository and
 * recorders on a virtual clock, so connecting and storing happen only as the test advances the
 * loop. Each test sets up one reason alone, and most then take it away to see the answer change.
 */
#include "ui/logic/exit_loses_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "base/manual_event_loop.h"
#include "data/data_recorder.h"
#include "data/export/inline_file_writer.h"
#include "data/lessons/lesson_store.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"
#include "data/transport/demo_transport.h"
#include "tests/support/fake_bluetooth_transport.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/held_lesson_work_queue.h"
#include "tests/support/memory_lesson_database.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class ExitLosesWorkTest : public ::testing::Test {
protected:
    ~ExitLosesWorkTest() override {
        // The timed recorder stops before the sensors go, and the clock then runs on so that what
        // their removal started can finish while the loop and transports still exist.
        timed.stop();
        for (const auto& sensor : repository->sensors()) {
            repository->remove(sensor->sensor().id);
        }
        loop.advance(1s);
    }

    [[nodiscard]] bool losesWork() const { return exitLosesWork(*repository, recorder, timed); }

    void connectSensor() {
        startWithoutWaiting(repository->addDemoSensor(ChannelKind::voltage));
        loop.advance(1s);
    }

    ManualEventLoop loop;
    FakePathService folders;
    InlineFileWriter files;
    DataRecorder recorder{loop, folders, files};
    DemoTransport demo{loop};
    FakeBluetoothTransport bluetooth{loop};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    // Holds references to the loop, repository and recorder, so it is declared after them and
    // destroyed before them.
    TimedRecorder timed{loop, *repository, recorder};
};

TEST_F(ExitLosesWorkTest, NothingBeforeTheLessonBegins) {
    EXPECT_FALSE(losesWork());
}

TEST_F(ExitLosesWorkTest, AConnectedSensor) {
    connectSensor();
    EXPECT_TRUE(losesWork());
}

TEST_F(ExitLosesWorkTest, RecordedRowsAfterTheirSensorsAreGone) {
    connectSensor();
    ASSERT_TRUE(repository->recordSnapshot());
    // With the sensor gone, the recorded row is the one reason left, and clearing the recorder
    // removes that too.
    repository->remove(repository->sensors().front()->sensor().id);

    EXPECT_TRUE(losesWork());
    recorder.clear();
    EXPECT_FALSE(losesWork());
}

TEST_F(ExitLosesWorkTest, ATimedRecordingGoingWithoutSensors) {
    timed.start(1s);
    EXPECT_TRUE(losesWork());
    timed.stop();
    EXPECT_FALSE(losesWork());
}

// Stored rows come back at the next start; rows still being stored or not stored at all would not.
TEST_F(ExitLosesWorkTest, RowsLoseNothingOnceStored) {
    auto database = std::make_shared<MemoryLessonDatabase>();
    // Holds the storing work until the test runs it, which makes the time between recording a row
    // and having it stored visible.
    HeldLessonWorkQueue work(loop);
    LessonStore store(database, work);
    DataRecorder saving(loop, folders, files, &store);
    // Never started, and no sensor is connected, so the answer depends on the rows alone.
    const TimedRecorder idle(loop, *repository, saving);
    const auto losesRows = [&] { return exitLosesWork(*repository, saving, idle); };

    SnapshotEntry entry;
    entry.sensorId = "demo-voltage-1";
    ASSERT_TRUE(saving.addSnapshot({loop.now(), {entry}}));
    EXPECT_TRUE(losesRows());
    // Finishing one piece of work on the loop may queue another, so this goes on until none is
    // held.
    while (work.held() > 0) {
        work.runNext();
        loop.runUntilIdle();
    }
    EXPECT_FALSE(losesRows());

    // From here the database refuses to store. The second row stays unsaved, and the assertion on
    // saveFailure() makes sure the recorder has learned of it before the answer is checked.
    database->failure = "磁盘已满";
    ASSERT_TRUE(saving.addSnapshot({loop.now(), {entry}}));
    work.runNext();
    loop.runUntilIdle();
    ASSERT_TRUE(saving.saveFailure());
    EXPECT_TRUE(losesRows());
}

}  // namespace
}  // namespace quorvel
