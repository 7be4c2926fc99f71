#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <optional>

#include "base/event_loop.h"
#include "base/observable.h"
#include "base/subscription.h"
#include "base/timer.h"
#include "data/data_recorder.h"
#include "data/sensor_repository.h"

namespace quorvel {

// Why the last timed run ended.
enum class TimedRecordingEnd { stoppedByUser, rowLimitReached, recorderFull, lastSensorRemoved };

// Records one snapshot row every interval, through the same recordSnapshot() as a single record,
// until stopped, until it has taken the rows asked for, until the recorder is full, or until the
// last sensor is removed: with no sensor the dashboard hides the run, so it must not go on
// unseen. Row k is due at start + k × interval on the loop's clock; each wait is computed from
// that, never from the previous wait, so a long run does not drift. An interval with no sensor
// ready records nothing and the run goes on; so does clearing the recorder.
//
// It knows nothing of windows: a run goes on while the window is hidden.
class TimedRecorder final : public Observable {
public:
    using Interval = std::chrono::milliseconds;

    // The intervals a teacher chooses from, shortest first.
    static constexpr std::array<Interval, 7> intervals{
        Interval{500},   Interval{1000},  Interval{2000}, Interval{5000},
        Interval{10000}, Interval{30000}, Interval{60000}};

    TimedRecorder(EventLoop& loop, SensorRepository& repository, DataRecorder& recorder);

    // Takes the first row at once and one every `interval` after it; with `rowLimit`, the run ends
    // once it has taken that many. A run already going is replaced without ending it. Throws
    // std::invalid_argument for an interval that is not positive or a limit of zero.
    void start(Interval interval, std::optional<std::size_t> rowLimit = std::nullopt);
    // Ends the run, if one goes.
    void stop();

    [[nodiscard]] bool isRunning() const noexcept { return running_; }
    // The interval of the current or last run.
    [[nodiscard]] Interval interval() const noexcept { return interval_; }
    [[nodiscard]] std::optional<std::size_t> rowLimit() const noexcept { return rowLimit_; }
    // The rows the current or last run has recorded; skipped intervals do not count, and neither
    // do rows still being stored (the newest rows of the recorder), so that a row shown as taken
    // is on disk. Listeners hear when a stored row raises the count.
    [[nodiscard]] std::size_t rowsTaken() const noexcept {
        const std::size_t storing = recorder_.rowCount() - recorder_.records().size();
        return rowsTaken_ - std::min(rowsTaken_, storing);
    }
    // Why the last run ended; nothing while a run goes or before the first.
    [[nodiscard]] std::optional<TimedRecordingEnd> lastEnd() const noexcept { return lastEnd_; }

private:
    void followSensors();
    void followStoredRows();
    void notify();
    void tick();
    void takeRow();
    void end(TimedRecordingEnd reason);
    void waitFor(std::size_t slot);
    [[nodiscard]] EventLoop::Clock::time_point dueTime(std::size_t slot) const;

    EventLoop& loop_;
    SensorRepository& repository_;
    const DataRecorder& recorder_;
    // Rows taken, stored or not: the row limit counts these.
    bool running_ = false;
    Interval interval_ = intervals[1];
    std::optional<std::size_t> rowLimit_;
    std::size_t rowsTaken_ = 0;
    // rowsTaken() when listeners last heard; a row taken is not reported twice.
    std::size_t reportedRows_ = 0;
    bool taking_ = false;
    std::optional<TimedRecordingEnd> lastEnd_;
    // Counts the runs started, so that a tick notices when a listener restarted the run.
    std::size_t run_ = 0;
    EventLoop::Clock::time_point start_;
    std::size_t nextSlot_ = 0;
    Timer timer_;
    bool hadSensors_;
    Subscription sensors_;
    Subscription storedRows_;
};

}  // namespace quorvel
