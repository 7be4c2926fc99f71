#pragma once

namespace quorvel {

class DataRecorder;
class SensorRepository;
class TimedRecorder;

// Whether ending the program now loses something of the lesson: connected sensors, a timed
// recording going, or recorded rows, which live in memory until they are exported.
[[nodiscard]] bool exitLosesWork(const SensorRepository& repository, const DataRecorder& recorder,
                                 const TimedRecorder& timedRecorder);

}  // namespace quorvel
