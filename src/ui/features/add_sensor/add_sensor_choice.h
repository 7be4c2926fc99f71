#pragma once

namespace quorvel {

// What the add-sensor menu was closed with.
enum class AddSensorChoice { bluetooth, wired, virtualSensor };

}  // namespace quorvel
