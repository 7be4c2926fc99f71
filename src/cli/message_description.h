#pragma once

#include <string>
#include <vector>

#include "domain/protocol/sensor_frame.h"

namespace quorvel::cli {

// Lines, each indented by two spaces, that tell what a whole message carries: the fields of a
// measurement, a stream state, a device description, an event, a NACK and so on. Messages the
// system does not interpret get no lines; a payload that does not decode gets one line saying
// why.
[[nodiscard]] std::vector<std::string> describeMessage(const SensorFrame& message);

}  // namespace quorvel::cli
