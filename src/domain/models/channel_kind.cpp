/*
 * Maps channel kinds to default names and numeric identifiers back to kinds. Both directions fall
 * back to the custom kind, so unrecognised input still yields a usable result.
 */
#include "domain/models/channel_kind.h"

#include <algorithm>

namespace quorvel {

std::string_view label(ChannelKind kind) {
    switch (kind) {
        case ChannelKind::voltage:
            return "电压";
        case ChannelKind::current:
            return "电流";
        case ChannelKind::resistance:
            return "电阻";
        case ChannelKind::power:
            return "功率";
        case ChannelKind::temperature:
            return "温度";
        case ChannelKind::frequency:
            return "频率";
        case ChannelKind::dutyCycle:
            return "占空比";
        case ChannelKind::energy:
            return "电能";
        case ChannelKind::force:
            return "力";
        case ChannelKind::weight:
            return "重量";
        case ChannelKind::pressure:
            return "压力";
        case ChannelKind::humidity:
            return "湿度";
        case ChannelKind::illuminance:
            return "光照";
        case ChannelKind::ph:
            return "pH";
        case ChannelKind::strain:
            return "应变";
        // Leaves the switch for the shared fallback, which also serves a value cast from a number
        // without a member.
        case ChannelKind::custom:
            break;
    }
    return "自定义";
}

ChannelKind channelKindFromId(int id) {
    // The parameter hides the function id(), hence the qualified call. Comparing as int avoids
    // truncation: 257 gives `custom`, not `voltage`.
    const auto* found = std::ranges::find_if(
        allChannelKinds, [id](ChannelKind kind) { return quorvel::id(kind) == id; });
    return found == allChannelKinds.end() ? ChannelKind::custom : *found;
}

}  // namespace quorvel
