#pragma once

#include <cstdint>

#include "domain/models/channel_kind.h"
#include "ui/logic/app_palette.h"

namespace quorvel {

// The colour that identifies a channel kind on cards, glyphs, the gauge's value arc and the
// rail (0xAARRGGBB). Voltage and current follow the accent; the other kinds keep fixed hues so
// that a class recognises them whatever the theme.
[[nodiscard]] std::uint32_t sensorColor(ChannelKind kind, const AppPalette& palette);

}  // namespace quorvel
