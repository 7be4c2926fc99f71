#pragma once

namespace quorvel {

// The summary state that cards, the rail and the detail panel show for a sensor.
enum class SensorStatusKind {
    needsAttention,
    streaming,
    connected,
    disconnected,
};

}  // namespace quorvel
