#include "ui/logic/sensor_status_visual.h"

namespace quorvel {

SensorStatusVisual sensorStatusVisual(bool hasError, bool streaming, bool connected,
                                      const AppPalette& palette) {
    if (hasError) {
        return {SensorStatusKind::needsAttention, palette.danger};
    }
    if (streaming) {
        return {SensorStatusKind::streaming, palette.success};
    }
    if (connected) {
        return {SensorStatusKind::connected, palette.warning};
    }
    return {SensorStatusKind::disconnected, palette.textMuted};
}

}  // namespace quorvel
