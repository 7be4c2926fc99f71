/*
 * Picks the palette colour for a sensor's status and returns it together with the unchanged kind;
 * disconnected, like a value outside the enum, gets the muted text colour.
 */
#include "ui/logic/sensor_status_visual.h"

namespace quorvel {

SensorStatusVisual sensorStatusVisual(SensorStatusKind kind, const AppPalette& palette) {
    switch (kind) {
        case SensorStatusKind::needsAttention:
            return {kind, palette.danger};
        case SensorStatusKind::streaming:
            return {kind, palette.success};
        case SensorStatusKind::connected:
            return {kind, palette.warning};
        case SensorStatusKind::disconnected:
            break;
    }
    return {kind, palette.textMuted};
}

}  // namespace quorvel
