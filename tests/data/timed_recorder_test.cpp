/*
 * Checks when a TimedRecorder takes its rows, what ends a run and when listeners are told. The
 * rows land in a DataRecorder, while the TimedRecorder keeps the run's own count, limit and end
 * reason. Time is virtual throughout, and the fixture gives the timed recorder a loop whose timers
 * and clock can be bent, while the other objects use the plain one, so row times can be compared
 * exactly. The last test backs the recorder with a store, where taking a row and counting it
 * become separate steps.
 */
#include "data/timed_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/manual_event_loop.h"
#include "data/export/inline_file_writer.h"
#include "tests/support/fake_bluetooth_transport.h"
#include "tests/support/fake_path_service.h"
#include "tests/support/held_lesson_work_queue.h"
#include "tests/support/memory_lesson_database.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using TimePoint = EventLoop::Clock::time_point;

// The virtual clock as a real loop shows it to the recorder: timers wake `lateBy` after their
// time, or early the way coarse timers may (5 % of waits of 20 ms and more), and the wall clock
// can be set forward or back while time runs on.
class UnevenLoop final : public EventLoop {
public:
    // Keeps only a reference, so the wrapped loop must outlive this one; the fixture declares it
    // first.
    explicit UnevenLoop(ManualEventLoop& loop) : loop_(loop) {}

    void post(Work work) override { loop_.post(std::move(work)); }
    // Early waking cuts a twentieth off the wait, so 500 ms becomes 475 ms, while waits under 20
    // ms keep their length. The lateness is added afterwards: with 7 ms, a 500 ms wait lasts 507
    // ms.
    [[nodiscard]] Timer startTimer(Duration delay, Work onExpired) override {
        if (early && delay >= 20ms) {
            delay -= delay / 20;
        }
        return loop_.startTimer(delay + lateBy, std::move(onExpired));
    }
    [[nodiscard]] Clock::time_point now() const override { return loop_.now() + clockShift; }

    // The two timer settings count from the next startTimer and the shift from the next now(), so
    // a timer already running keeps its length whatever a test changes.
    Duration lateBy{0};
    bool early = false;
    Duration clockShift{0};

private:
    ManualEventLoop& loop_;
};

class TimedRecorderTest : public ::testing::Test {
protected:
    ManualEventLoop loop;
    UnevenLoop timerLoop{loop};
    FakePathService folders;
    InlineFileWriter files;
    DataRecorder recorder{loop, folders, files};
    DemoTransport demo{loop};
    FakeBluetoothTransport bluetooth{loop};
    std::shared_ptr<SensorRepository> repository =
        std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    // Alone in using timerLoop. It is declared after the repository and the recorder it refers to,
    // so it is destroyed before them.
    TimedRecorder timed{timerLoop, *repository, recorder};
    int notifications = 0;
    Subscription listening = timed.addListener([this] { ++notifications; });

    void TearDown() override {
        for (const auto& sensor : repository->sensors()) {
            repository->remove(sensor->sensor().id);
        }
        loop.advance(1s);
    }

    // A voltmeter that has measured and then stopped streaming: ready for every snapshot, and
    // quiet, so that long runs stay cheap.
    void addReadyVoltmeter() {
        // The first second lets the adding task finish, which result() needs, and the other lets
        // the stop take effect. A test that calls this during a run has to allow for the 2 s it
        // uses up.
        auto adding = repository->addDemoSensor(ChannelKind::voltage);
        loop.advance(1s);
        startWithoutWaiting(adding.result()->stopStream());
        loop.advance(1s);
    }

    [[nodiscard]] std::vector<TimePoint> rowTimes() const {
        std::vector<TimePoint> times;
        for (const SnapshotRecord& record : recorder.records()) {
            times.push_back(record.time);
        }
        return times;
    }

    // Adds rows without values straight to the recorder, with no sensor involved, to bring it near
    // its limit at once.
    void fill(std::size_t rows) {
        for (std::size_t row = 0; row < rows; ++row) {
            recorder.addSnapshot(SnapshotRecord{loop.now(), {}});
        }
    }
};

TEST_F(TimedRecorderTest, RowKIsTakenAtStartPlusKIntervalsOverTenThousandIntervals) {
    struct Case {
        const char* loopKind;
        EventLoop::Duration lateBy;
        bool early;
        // How late each row is behind its due time.
        EventLoop::Duration rowLag;
    };
    // Late timers must not add up: row 10000 is 7 ms behind, not 70 s. Early ones must not show at
    // all: a 500 ms wait ends after 475 ms, so the remaining 25 ms has to be waited out before the
    // row is taken.
    const std::vector<Case> cases{
        {"exact", 0ms, false, 0ms},
        {"late timers", 7ms, false, 7ms},
        {"early timers", 0ms, true, 0ms},
    };
    addReadyVoltmeter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loopKind);
        timerLoop.lateBy = c.lateBy;
        timerLoop.early = c.early;
        recorder.clear();
        // Clearing the recorder during the run keeps it going; here it keeps it below its limit.
        std::vector<TimePoint> times;
        // Collects the times outside the recorder, which is emptied after 4000 rows and again
        // after 8000. The check for an empty recorder comes first because back() needs at least
        // one record.
        const Subscription collecting = recorder.addListener([&] {
            if (recorder.isEmpty()) {
                return;
            }
            times.push_back(recorder.records().back().time);
            if (recorder.records().size() == 4000) {
                recorder.clear();
            }
        });
        loop.advance(123ms);
        const TimePoint start = loop.now();
        timed.start(500ms);
        // The lag is added so that the last row, due at 5000 s, still falls inside the run. The
        // row taken by start itself makes it 10001, and that one has no lag.
        loop.advance(10000 * 500ms + c.rowLag);

        ASSERT_EQ(times.size(), 10001U);
        EXPECT_EQ(times.front(), start);
        for (std::size_t k = 1; k < times.size(); ++k) {
            ASSERT_EQ(times[k], start + k * 500ms + c.rowLag) << "row " << k;
        }
        EXPECT_EQ(timed.rowsTaken(), 10001U);
        EXPECT_TRUE(timed.isRunning());
        // Ends the run before the next case changes the timer settings and clears the recorder.
        timed.stop();
    }
}

TEST_F(TimedRecorderTest, EndsAfterTheRowsAskedForOrWhenTheRecorderIsFull) {
    struct Case {
        const char* what;
        std::size_t rowsBefore;
        std::optional<std::size_t> rowLimit;
        std::size_t rowsTaken;
        TimedRecordingEnd end;
    };
    const std::vector<Case> cases{
        {"row limit", 0, 3, 3, TimedRecordingEnd::rowLimitReached},
        {"full after two rows", DataRecorder::maxRecords - 2, std::nullopt, 2,
         TimedRecordingEnd::recorderFull},
        {"full already", DataRecorder::maxRecords, std::nullopt, 0,
         TimedRecordingEnd::recorderFull},
        // The run did what was asked; the next record will say that the recorder is full.
        {"limit met by the last free row", DataRecorder::maxRecords - 2, 2, 2,
         TimedRecordingEnd::rowLimitReached},
    };
    addReadyVoltmeter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one recorder, so rows left by the case before would upset the counts.
        recorder.clear();
        fill(c.rowsBefore);
        const TimePoint start = loop.now();
        timed.start(1s, c.rowLimit);
        loop.advance(10s);

        EXPECT_FALSE(timed.isRunning());
        EXPECT_EQ(timed.lastEnd(), c.end);
        EXPECT_EQ(timed.rowsTaken(), c.rowsTaken);
        EXPECT_EQ(recorder.records().size(), c.rowsBefore + c.rowsTaken);
        // Three rows at 1 s end at start + 2 s. With no rows the unsigned subtraction would wrap
        // round, so that case is skipped.
        if (c.rowsTaken > 0) {
            EXPECT_EQ(recorder.records().back().time, start + (c.rowsTaken - 1) * 1s);
        }
        // The count covers the whole loop, so this also depends on the voltmeter being quiet and
        // holding no timer.
        EXPECT_EQ(loop.activeTimerCount(), 0U);
    }
}

TEST_F(TimedRecorderTest, IntervalsWithoutAReadySensorRecordNothingAndTheRunGoesOn) {
    const TimePoint start = loop.now();
    timed.start(2s, 3);
    loop.advance(5s);
    EXPECT_TRUE(timed.isRunning());
    EXPECT_EQ(timed.rowsTaken(), 0U);
    EXPECT_TRUE(recorder.isEmpty());
    // The one notification is from the start; the empty attempts up to 5 s add none.
    EXPECT_EQ(notifications, 1);

    // Ready from about 5.5 s on: the row comes at the run's own next time, 6 s.
    addReadyVoltmeter();
    EXPECT_EQ(timed.rowsTaken(), 1U);

    // The helper has moved time on to 7 s, so this reaches 11 s and takes in the rows at 8 s and
    // 10 s. The limit of 3 counts rows, not intervals that passed without one.
    loop.advance(4s);
    EXPECT_FALSE(timed.isRunning());
    EXPECT_EQ(timed.lastEnd(), TimedRecordingEnd::rowLimitReached);
    EXPECT_EQ(rowTimes(), (std::vector<TimePoint>{start + 6s, start + 8s, start + 10s}));
}

TEST_F(TimedRecorderTest, RemovingTheLastSensorEndsTheRunAndTheNextSensorStartsNone) {
    addReadyVoltmeter();
    addReadyVoltmeter();
    timed.start(1s);
    loop.advance(2500ms);
    ASSERT_EQ(timed.rowsTaken(), 3U);

    repository->remove("demo-voltage-1");
    loop.advance(1s);
    EXPECT_TRUE(timed.isRunning()) << "a sensor is left";
    EXPECT_EQ(timed.rowsTaken(), 4U);

    const int before = notifications;
    repository->remove("demo-voltage-2");
    // Checked before the loop runs again: the run ends within the remove call itself, with a
    // single notification.
    EXPECT_FALSE(timed.isRunning());
    EXPECT_EQ(timed.lastEnd(), TimedRecordingEnd::lastSensorRemoved);
    EXPECT_EQ(timed.rowsTaken(), 4U);
    EXPECT_EQ(notifications, before + 1);

    addReadyVoltmeter();
    loop.advance(10s);
    EXPECT_FALSE(timed.isRunning());
    EXPECT_EQ(recorder.records().size(), 4U);
}

TEST_F(TimedRecorderTest, StopEndsTheRunAndAStartBeginsAFreshOne) {
    addReadyVoltmeter();
    timed.start(1s);
    loop.advance(2500ms);
    EXPECT_EQ(timed.rowsTaken(), 3U);
    EXPECT_EQ(timed.lastEnd(), std::nullopt);

    timed.stop();
    EXPECT_FALSE(timed.isRunning());
    EXPECT_EQ(timed.lastEnd(), TimedRecordingEnd::stoppedByUser);
    EXPECT_EQ(timed.rowsTaken(), 3U);
    const int afterStop = notifications;
    // Stopping when nothing runs is silent, and the 5 s after it show that no timer of the old run
    // is left to add a row.
    timed.stop();
    loop.advance(5s);
    EXPECT_EQ(notifications, afterStop);
    EXPECT_EQ(recorder.records().size(), 3U);

    const TimePoint restart = loop.now();
    timed.start(5s, 10);
    EXPECT_TRUE(timed.isRunning());
    EXPECT_EQ(timed.lastEnd(), std::nullopt);
    EXPECT_EQ(timed.interval(), 5s);
    EXPECT_EQ(timed.rowLimit(), 10U);
    // The first row is taken inside start, without waiting for an interval, and the count begins
    // afresh although the recorder keeps its earlier rows.
    EXPECT_EQ(timed.rowsTaken(), 1U);
    loop.advance(5s);
    EXPECT_EQ(rowTimes().back(), restart + 5s);

    // Starting again while running replaces the run without ending it.
    timed.start(500ms);
    EXPECT_EQ(timed.lastEnd(), std::nullopt);
    EXPECT_EQ(timed.rowsTaken(), 1U);
    EXPECT_EQ(timed.rowLimit(), std::nullopt);
    loop.advance(500ms);
    EXPECT_EQ(timed.rowsTaken(), 2U);
    // One timer means that the replaced run's 5 s timer was cancelled; left alone, it would go on
    // beside the new one.
    EXPECT_EQ(loop.activeTimerCount(), 1U);
}

TEST_F(TimedRecorderTest, ASingleRecordDuringARunAddsItsRowAndLeavesTheRunAlone) {
    addReadyVoltmeter();
    const TimePoint start = loop.now();
    timed.start(2s, 3);
    loop.advance(700ms);
    EXPECT_TRUE(repository->recordSnapshot());
    // Brings the time to exactly 4 s, when the third row is due. The single record at 700 ms
    // neither moves the next row to 2.7 s nor uses up one of the three.
    loop.advance(3300ms);

    EXPECT_EQ(rowTimes(), (std::vector<TimePoint>{start, start + 700ms, start + 2s, start + 4s}));
    EXPECT_EQ(timed.rowsTaken(), 3U);
    EXPECT_EQ(timed.lastEnd(), TimedRecordingEnd::rowLimitReached);
}

TEST_F(TimedRecorderTest, AWallClockSetForwardOrBackKeepsOneIntervalBetweenRows) {
    addReadyVoltmeter();
    const TimePoint start = loop.now();
    timed.start(10s);
    loop.advance(5s);
    // Set back an hour: the next row still comes when its interval has passed.
    timerLoop.clockShift = -1h;
    // When the timer ends, the shifted clock shows the due time as still an hour away. Waiting for
    // it would lose 360 rows.
    loop.advance(5s);
    loop.advance(10s);
    // Set forward (or a computer that slept): one row, then on with the run's new rhythm.
    timerLoop.clockShift = 2h;
    // From an hour behind to two ahead the clock jumps 3 h, or 1080 intervals of 10 s. They are
    // passed over, not made up with a burst of rows.
    loop.advance(10s);
    loop.advance(10s);

    // The expected times carry no shift, because the recorder stamps its rows from the plain loop.
    EXPECT_EQ(rowTimes(),
              (std::vector<TimePoint>{start, start + 10s, start + 20s, start + 30s, start + 40s}));
}

TEST_F(TimedRecorderTest, RefusesAnIntervalThatIsNotPositiveAndALimitOfNoRows) {
    EXPECT_THROW(timed.start(0ms), std::invalid_argument);
    EXPECT_THROW(timed.start(-1s), std::invalid_argument);
    // A limit of zero is refused outright instead of starting a run that is already over. None of
    // the three refusals notifies listeners.
    EXPECT_THROW(timed.start(1s, 0), std::invalid_argument);
    EXPECT_FALSE(timed.isRunning());
    EXPECT_EQ(notifications, 0);
}

// With a store that takes its time, a row counts for the run once it is stored, and the run's
// listeners hear of it then; the row limit still counts the rows taken.
TEST(TimedRecorderStoreTest, ARowCountsOnceStoredAndTheLimitCountsRowsTaken) {
    ManualEventLoop loop;
    FakePathService folders;
    InlineFileWriter files;
    auto database = std::make_shared<MemoryLessonDatabase>();
    // Holds the store's work until the test runs it, so the time between taking a row and storing
    // it can be observed.
    HeldLessonWorkQueue work(loop);
    LessonStore store(database, work);
    DataRecorder recorder(loop, folders, files, &store);
    DemoTransport demo(loop);
    FakeBluetoothTransport bluetooth(loop);
    auto repository = std::make_shared<SensorRepository>(loop, demo, recorder, bluetooth);
    TimedRecorder timed(loop, *repository, recorder);
    auto adding = repository->addDemoSensor(ChannelKind::voltage);
    loop.advance(1s);
    int notifications = 0;
    const Subscription listening = timed.addListener([&] { ++notifications; });

    timed.start(1s, 2);
    // Start has already taken its first row, but the row is not stored yet and so does not count.
    EXPECT_EQ(timed.rowsTaken(), 0U);
    loop.advance(1s);
    EXPECT_FALSE(timed.isRunning());
    // The recorder's own count includes rows still waiting to be stored, and the limit of 2 has
    // ended the run on rows taken.
    EXPECT_EQ(recorder.rowCount(), 2U);
    EXPECT_EQ(timed.rowsTaken(), 0U);
    const int beforeStoring = notifications;
    // Runs the held work one piece at a time and drains the loop after each, so that its result
    // reaches the recorder and the run.
    while (work.held() > 0) {
        work.runNext();
        loop.runUntilIdle();
    }
    EXPECT_EQ(timed.rowsTaken(), 2U);
    // One notification for each stored row, even though the run was over before either was stored.
    EXPECT_EQ(notifications, beforeStoring + 2);

    // There is no fixture here to clean up, so the sensor is removed by hand and the loop gets a
    // second to finish what that leaves.
    repository->remove(adding.result()->sensor().id);
    loop.advance(1s);
}

}  // namespace
}  // namespace quorvel
