/*
 * Gives device event codes their display text, with the code in hex as the fallback, so that 0x0A
 * ends in "0x0a" and unlisted events stay distinguishable.
 */
#include "domain/protocol/sensor_event.h"

#include "domain/protocol/hex_format.h"

namespace quorvel {

std::string SensorEvent::label() const {
    switch (code) {
        case 1:
            return "按键事件";
        case 2:
            return "超量程事件";
        case 3:
            return "电量低";
        case 4:
            return "设备故障";
        case 5:
            return "推流已停止";
        case 6:
            return "校准完成";
        case 0x10:
            return "调试信息";
        default:
            return "设备事件 0x" + hexDigits(code, 2);
    }
}

}  // namespace quorvel
