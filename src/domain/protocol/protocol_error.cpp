/*
 * Translates protocol errors in two directions: from a member to its display text, and from a
 * numeric wire code back to a member. Both fall back to the unknown error, so neither fails on an
 * unexpected value.
 */
#include "domain/protocol/protocol_error.h"

#include <algorithm>

namespace quorvel {

std::string_view label(ProtocolError error) {
    switch (error) {
        case ProtocolError::ok:
            return "成功";
        case ProtocolError::unknownType:
            return "未知消息类型";
        case ProtocolError::badLength:
            return "长度错误";
        case ProtocolError::badCrc:
            return "校验失败";
        case ProtocolError::badParam:
            return "参数错误";
        case ProtocolError::unsupported:
            return "暂不支持";
        case ProtocolError::busy:
            return "设备忙";
        case ProtocolError::notReady:
            return "设备未就绪";
        case ProtocolError::outOfRange:
            return "超出范围";
        case ProtocolError::notPermitted:
            return "不允许的操作";
        case ProtocolError::storage:
            return "存储错误";
        case ProtocolError::calibration:
            return "校准错误";
        case ProtocolError::timeout:
            return "设备响应超时";
        case ProtocolError::fragment:
            return "分片错误";
        case ProtocolError::tooLarge:
            return "消息过大";
        case ProtocolError::internal:
            return "设备内部错误";
        // Leaves the switch for the shared fallback text, which also serves a value cast from a
        // code that has no member.
        case ProtocolError::unknown:
            break;
    }
    return "未知错误";
}

// Searches the member list and compares as int, without narrowing the code first: 256 gives
// `unknown`, whereas cut to one byte it would match `ok`.
ProtocolError protocolErrorFromCode(int code) {
    const auto* found = std::ranges::find_if(
        allProtocolErrors, [code](ProtocolError error) { return quorvel::code(error) == code; });
    return found == allProtocolErrors.end() ? ProtocolError::unknown : *found;
}

}  // namespace quorvel
