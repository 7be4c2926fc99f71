/*
 * Asks the repository, the recorder and the timed recorder in turn, stopping at the first with
 * something to lose; it takes them as const.
 */
#include "ui/logic/exit_loses_work.h"

#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"

namespace quorvel {

bool exitLosesWork(const SensorRepository& repository, const DataRecorder& recorder,
                   const TimedRecorder& timedRecorder) {
    return !repository.sensors().empty() || !recorder.records().empty() ||
           timedRecorder.isRunning();
}

}  // namespace quorvel
