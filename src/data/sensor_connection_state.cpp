/*
 * Maps each connection state to a fixed Chinese label with static storage, so the returned view
 * stays valid.
 */
#include "data/sensor_connection_state.h"

namespace quorvel {

std::string_view label(SensorConnectionState state) {
    switch (state) {
        case SensorConnectionState::connecting:
            return "连接中";
        case SensorConnectionState::connected:
            return "已连接";
        case SensorConnectionState::streaming:
            return "采集中";
        case SensorConnectionState::error:
            return "连接异常";
        case SensorConnectionState::disconnected:
            return "已断开";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

}  // namespace quorvel
