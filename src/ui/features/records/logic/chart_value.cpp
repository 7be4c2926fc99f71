#include "ui/features/records/logic/chart_value.h"

#include <cmath>
#include <string_view>

namespace quorvel {

namespace {

// entry.columnKey() == key without building the key: charts ask for every cell of every row.
bool hasKey(const SnapshotEntry& entry, std::string_view key) {
    const std::string_view sensor = entry.sensorId;
    return key.size() > sensor.size() && key.starts_with(sensor) && key[sensor.size()] == '#' &&
           key.substr(sensor.size() + 1) == std::to_string(entry.channelId);
}

}  // namespace

std::optional<double> chartValue(const SnapshotRecord& record, const std::string& columnKey) {
    for (const SnapshotEntry& entry : record.entries) {
        if (hasKey(entry, columnKey)) {
            return std::isfinite(entry.value) ? std::optional(entry.value) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
