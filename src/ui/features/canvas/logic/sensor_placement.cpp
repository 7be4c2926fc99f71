/*
 * Formats a placement as text, the corner first and then the spans, in decimal.
 */
#include "ui/features/canvas/logic/sensor_placement.h"

namespace quorvel {

std::string SensorPlacement::toString() const {
    return "(" + std::to_string(column) + "," + std::to_string(row) + "," +
           std::to_string(columnSpan) + "x" + std::to_string(rowSpan) + ")";
}

}  // namespace quorvel
