#pragma once

#include <exception>
#include <string>

namespace quorvel {

// The text form of a failure, as shown inside user-facing messages: the exception's own message
// for every standard exception (protocol and transport failures carry complete sentences), and
// "未知错误" for anything else.
[[nodiscard]] std::string failureText(const std::exception_ptr& failure);

}  // namespace quorvel
