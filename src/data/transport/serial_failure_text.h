#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Why a serial port would not open, as far as the platform tells.
enum class SerialOpenFailure { missing, busy, notPermitted, other };

// The Chinese sentence a teacher can act on. `onLinux` adds the group to join for a permission
// refusal; `platformText` ends the sentence of an unexpected failure only.
[[nodiscard]] std::string serialOpenFailureText(SerialOpenFailure failure,
                                                std::string_view portName, bool onLinux,
                                                std::string_view platformText = {});

// What a wired sensor that never answered its device-information request ends with.
inline constexpr const char* serialNoAnswerText =
    "设备无应答：请确认串口上接的是 Quorvel 传感器，且波特率与设备一致";
// A write or a read on a port that has gone.
inline constexpr const char* serialLostText = "有线传感器已断开，请检查线缆";

}  // namespace quorvel
