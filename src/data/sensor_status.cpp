/*
 * Condenses a controller's connection state, last error, stream report and readings into one
 * SensorStatus; the flags are worked out first because the kinds are chosen from them.
 */
#include "data/sensor_status.h"

namespace quorvel {

SensorStatus sensorStatus(const SensorController& sensor) {
    const SensorConnectionState state = sensor.state();
    SensorStatus status;
    status.connecting = state == SensorConnectionState::connecting;
    status.connected =
        state == SensorConnectionState::connected || state == SensorConnectionState::streaming;
    const std::optional<StreamState>& stream = sensor.streamState();
    // Without a stream report the optional is empty, and has_value() stops the test before it is
    // dereferenced.
    status.streaming = status.connected && stream.has_value() && stream->streaming;

    // An error outranks streaming, which outranks a plain connection.
    if (sensor.lastError().has_value() && status.connected) {
        status.kind = SensorStatusKind::needsAttention;
    } else if (status.streaming) {
        status.kind = SensorStatusKind::streaming;
    } else if (status.connected) {
        status.kind = SensorStatusKind::connected;
    }
    // In the error state connected is false, so kind stays disconnected while detailedKind asks
    // for attention; in every other state the two agree.
    status.detailedKind =
        state == SensorConnectionState::error ? SensorStatusKind::needsAttention : status.kind;

    status.reading = sensor.primaryReading();
    if (status.reading != nullptr) {
        status.channel = &status.reading->descriptor();
    } else if (!sensor.info().channels.empty()) {
        status.channel = &sensor.info().channels.front();
    }
    return status;
}

}  // namespace quorvel
