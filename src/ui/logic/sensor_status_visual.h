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

// The kind comes from sensorStatus() (data/sensor_status.h).
[[nodiscard]] SensorStatusVisual sensorStatusVisual(SensorStatusKind kind,
                                                    const AppPalette& palette);

}  // namespace quorvel
