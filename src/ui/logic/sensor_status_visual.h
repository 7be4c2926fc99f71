#pragma once

#include <cstdint>

#include "domain/models/sensor_status_kind.h"
#include "ui/logic/app_palette.h"

namespace quorvel {

// A sensor's summary state and the colour its status dot and chip are drawn in.
struct SensorStatusVisual {
    SensorStatusKind kind;
    std::uint32_t color;

    bool operator==(const SensorStatusVisual&) const = default;
};

// Each screen decides how to derive the three flags from its controller; an error outranks
// streaming, which outranks a plain connection.
[[nodiscard]] SensorStatusVisual sensorStatusVisual(bool hasError, bool streaming, bool connected,
                                                    const AppPalette& palette);

}  // namespace quorvel
