#pragma once

#include <string>

#include "domain/models/snapshot_entry.h"

namespace quorvel {

// A recorded value of a sensor's channel named "Signal": the entry the record sheet's tests fill
// their rows with.
inline SnapshotEntry signalEntry(const std::string& sensor, const std::string& name,
                                 const std::string& unit, double value, int decimals) {
    SnapshotEntry made;
    made.sensorId = sensor;
    made.sensorName = name;
    made.channelName = "Signal";
    made.unitSymbol = unit;
    made.decimals = decimals;
    made.value = value;
    return made;
}

}  // namespace quorvel
