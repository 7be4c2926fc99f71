/*
 * Picks a fixed sentence by the reason for the failure and builds the port name into it; only the
 * unexpected case goes on to append the platform's own text.
 */
#include "data/transport/serial_failure_text.h"

namespace quorvel {

std::string serialOpenFailureText(SerialOpenFailure failure, std::string_view portName,
                                  bool onLinux, std::string_view platformText) {
    // Copied because a string literal and a string_view cannot be joined with +.
    const std::string port(portName);
    switch (failure) {
        case SerialOpenFailure::missing:
            return "找不到串口 " + port + "，请检查线缆是否插好，然后刷新列表";
        case SerialOpenFailure::busy:
            return "串口 " + port + " 正被其他程序使用，请先关闭那个程序（例如串口助手）再连接";
        case SerialOpenFailure::notPermitted:
            if (onLinux) {
                return "没有使用串口 " + port +
                       " 的权限：请把当前用户加入 dialout 组（sudo usermod -aG dialout "
                       "$USER），然后注销并重新登录";
            }
            return "没有使用串口 " + port + " 的权限，请联系电脑管理员";
        case SerialOpenFailure::other:
            break;
    }
    std::string text = "无法打开串口 " + port;
    // Without a platform text the sentence ends after the port name, with no dangling colon.
    if (!platformText.empty()) {
        text += "：";
        text += platformText;
    }
    return text;
}

}  // namespace quorvel
