/*
 * Maps a channel kind to its colour in one switch. Voltage and current read the palette's accents,
 * so they change with it, custom takes the muted text colour, and the other kinds return fixed,
 * fully opaque values, some of them shared by related kinds.
 */
#include "ui/logic/sensor_color.h"

namespace quorvel {

std::uint32_t sensorColor(ChannelKind kind, const AppPalette& palette) {
    // Without a default label, compilers that warn about unhandled enumerators can point here when
    // a kind is added.
    switch (kind) {
        case ChannelKind::voltage:
            return palette.accentPrimary;
        case ChannelKind::current:
            return palette.accentSecondary;
        case ChannelKind::temperature:
            return 0xFFEA580C;
        case ChannelKind::force:
        case ChannelKind::strain:
            return 0xFF7C3AED;
        case ChannelKind::weight:
        case ChannelKind::pressure:
            return 0xFF0891B2;
        case ChannelKind::humidity:
            return 0xFF0284C7;
        case ChannelKind::illuminance:
            return 0xFFCA8A04;
        case ChannelKind::ph:
            return 0xFF65A30D;
        case ChannelKind::power:
        case ChannelKind::energy:
            return 0xFFD97706;
        case ChannelKind::resistance:
            return 0xFF9333EA;
        case ChannelKind::frequency:
        case ChannelKind::dutyCycle:
            return 0xFF0D9488;
        case ChannelKind::custom:
            break;
    }
    return palette.textMuted;
}

}  // namespace quorvel
