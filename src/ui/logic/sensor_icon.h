#pragma once

#include <string_view>

#include "domain/models/channel_kind.h"

namespace quorvel {

// The name of the rounded Material icon that stands for a channel kind (as drawn by
// IconPainter). Voltage and current usually show the meter glyph's letter instead.
[[nodiscard]] std::string_view sensorIcon(ChannelKind kind);

}  // namespace quorvel
