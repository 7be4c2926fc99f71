#pragma once

namespace quorvel {

class DataRecorder;
class SensorRepository;
class TimedRecorder;

// Whether ending the program now loses something of the lesson: connected sensors, a timed
// recording going, or rows not on disk (no store, a store that failed, a commit still going);
// stored rows are offered back at the next start.
[[nodiscard]] bool exitLosesWork(const SensorRepository& repository, const DataRecorder& recorder,
                                 const TimedRecorder& timedRecorder);

}  // namespace quorvel
