/*
 * Maps a channel kind to an icon name with one switch, in which related kinds such as force and
 * strain share a case. The returned views point at string literals, so callers may keep them.
 */
#include "ui/logic/sensor_icon.h"

namespace quorvel {

std::string_view sensorIcon(ChannelKind kind) {
    switch (kind) {
        case ChannelKind::temperature:
            return "thermostat";
        case ChannelKind::force:
        case ChannelKind::strain:
            return "fitness_center";
        case ChannelKind::weight:
            return "scale";
        case ChannelKind::pressure:
            return "compress";
        case ChannelKind::humidity:
            return "water_drop";
        case ChannelKind::illuminance:
            return "light_mode";
        case ChannelKind::ph:
            return "science";
        case ChannelKind::power:
        case ChannelKind::energy:
            return "bolt";
        case ChannelKind::resistance:
            return "electric_bolt";
        case ChannelKind::frequency:
        case ChannelKind::dutyCycle:
            return "waves";
        // These kinds, and a value matching no case, leave the switch and get the general
        // "sensors" icon.
        case ChannelKind::voltage:
        case ChannelKind::current:
        case ChannelKind::custom:
            break;
    }
    return "sensors";
}

}  // namespace quorvel
