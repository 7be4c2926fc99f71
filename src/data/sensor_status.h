#pragma once

#include "data/sensor_controller.h"
#include "domain/models/channel_descriptor.h"
#include "domain/models/channel_reading.h"
#include "domain/models/sensor_status_kind.h"

namespace quorvel {

// What the card, the rail tile and its detail panel, the headless demo and a recorded snapshot
// say about one sensor. The pointers lead into the controller and are valid until it changes.
struct SensorStatus {
    // What a status dot and its text show. A failure counts only while the link is up, so a
    // sensor that dropped out or never came up reads disconnected.
    SensorStatusKind kind = SensorStatusKind::disconnected;
    // The same, except that a failed start-up needs attention: for the views that go into
    // detail, the detail panel and the demo's report.
    SensorStatusKind detailedKind = SensorStatusKind::disconnected;
    bool connecting = false;
    bool connected = false;
    // Connected, and the device last reported its stream on. That report outlives the link, so a
    // sensor that dropped out while streaming is not streaming.
    bool streaming = false;
    // The reading shown and recorded: the primary one; nullptr without readings.
    const ChannelReading* reading = nullptr;
    // The channel shown: the reading's, else the first described one; nullptr without any.
    const ChannelDescriptor* channel = nullptr;
};

[[nodiscard]] SensorStatus sensorStatus(const SensorController& sensor);

}  // namespace quorvel
