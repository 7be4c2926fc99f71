#pragma once

#include <string_view>

namespace quorvel {

// Where a sensor's connection stands, as its controller sees it.
enum class SensorConnectionState {
    connecting,    // created or initializing
    connected,     // link up, not (known to be) streaming
    streaming,     // measurements flowing
    error,         // initialization failed
    disconnected,  // the link reported a disconnection
};

// The Chinese label the state carries ("连接中", …); screens show their own status texts.
[[nodiscard]] std::string_view label(SensorConnectionState state);

}  // namespace quorvel
