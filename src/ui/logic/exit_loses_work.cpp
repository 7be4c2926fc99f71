/*
 * Combines the current state of the sensors and both recorders; while saving, 12 rows counted
 * against 10 in records() still means unsaved rows, since 12 > 10.
 */
#include "ui/logic/exit_loses_work.h"

#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "data/timed_recorder.h"

namespace quorvel {

bool exitLosesWork(const SensorRepository& repository, const DataRecorder& recorder,
                   const TimedRecorder& timedRecorder) {
    const bool rowsUnsaved =
        recorder.rowCount() > 0 &&
        (!recorder.isSaving() || recorder.rowCount() > recorder.records().size());
    return !repository.sensors().empty() || rowsUnsaved || timedRecorder.isRunning();
}

}  // namespace quorvel
