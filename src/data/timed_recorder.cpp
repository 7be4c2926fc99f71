#include "data/timed_recorder.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel {

TimedRecorder::TimedRecorder(EventLoop& loop, SensorRepository& repository, DataRecorder& recorder)
    : loop_(loop),
      repository_(repository),
      recorder_(recorder),
      hadSensors_(!repository.sensors().empty()),
      sensors_(repository.addListener([this] { followSensors(); })),
      storedRows_(recorder.addListener([this] { followStoredRows(); })) {}

void TimedRecorder::start(Interval interval, std::optional<std::size_t> rowLimit) {
    if (interval <= Interval::zero()) {
        throw std::invalid_argument("a timed recording needs a positive interval");
    }
    if (rowLimit == std::size_t{0}) {
        throw std::invalid_argument("a timed recording needs at least one row");
    }
    ++run_;
    running_ = true;
    interval_ = interval;
    rowLimit_ = rowLimit;
    rowsTaken_ = 0;
    lastEnd_.reset();
    start_ = loop_.now();
    nextSlot_ = 0;
    timer_.cancel();
    notify();
    tick();
}

void TimedRecorder::stop() {
    if (running_) {
        end(TimedRecordingEnd::stoppedByUser);
    }
}

// Only the removal of the last sensor ends a run: one started before any sensor is listed waits
// for them.
void TimedRecorder::followSensors() {
    const bool hasSensors = !repository_.sensors().empty();
    const bool lostTheLast = hadSensors_ && !hasSensors;
    hadSensors_ = hasSensors;
    if (running_ && lostTheLast) {
        end(TimedRecordingEnd::lastSensorRemoved);
    }
}

// A row taken earlier was stored: the count shown grows now.
void TimedRecorder::followStoredRows() {
    if (!taking_ && rowsTaken() != reportedRows_) {
        notify();
    }
}

void TimedRecorder::notify() {
    reportedRows_ = rowsTaken();
    notifyListeners();
}

void TimedRecorder::tick() {
    const auto now = loop_.now();
    const auto due = dueTime(nextSlot_);
    if (now < due) {
        if (due - now <= interval_) {
            // A coarse timer woke a little early.
            waitFor(nextSlot_);
            return;
        }
        // The wall clock was set back while waiting: the run carries on from now.
        start_ = now - interval_ * static_cast<Interval::rep>(nextSlot_);
    }
    const std::size_t run = run_;
    takeRow();
    if (!running_ || run != run_) {
        return;
    }
    // After a late wake-up (a computer that slept) the run goes on with the next slot to come,
    // without a burst of rows for the slots it missed.
    const auto elapsedSlots = static_cast<std::size_t>((now - start_) / interval_);
    nextSlot_ = std::max(nextSlot_ + 1, elapsedSlots + 1);
    waitFor(nextSlot_);
}

void TimedRecorder::takeRow() {
    const std::size_t run = run_;
    taking_ = true;
    const bool recorded = repository_.recordSnapshot();
    taking_ = false;
    // A listener of the recorder may have stopped or restarted the run meanwhile.
    if (!running_ || run != run_) {
        return;
    }
    if (recorded) {
        ++rowsTaken_;
    }
    if (rowLimit_ && rowsTaken_ >= *rowLimit_) {
        end(TimedRecordingEnd::rowLimitReached);
    } else if (recorder_.rowCount() >= DataRecorder::maxRecords) {
        end(TimedRecordingEnd::recorderFull);
    } else if (recorded) {
        notify();
    }
}

void TimedRecorder::end(TimedRecordingEnd reason) {
    running_ = false;
    timer_.cancel();
    lastEnd_ = reason;
    notify();
}

void TimedRecorder::waitFor(std::size_t slot) {
    const auto wait = std::max(EventLoop::Duration::zero(), dueTime(slot) - loop_.now());
    timer_ = loop_.startTimer(wait, [this] { tick(); });
}

EventLoop::Clock::time_point TimedRecorder::dueTime(std::size_t slot) const {
    return start_ + interval_ * static_cast<Interval::rep>(slot);
}

}  // namespace quorvel
