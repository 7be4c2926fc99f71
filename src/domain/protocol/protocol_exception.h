#pragma once

#include <exception>
#include <string>

#include "domain/protocol/protocol_error.h"

namespace quorvel {

// A failure detected in a message body, or the failure of a request to a sensor. `what()` is the
// complete user-facing text: the error's label, a full-width colon, then the detail.
class ProtocolException : public std::exception {
public:
    ProtocolException(ProtocolError error, std::string detail);

    [[nodiscard]] ProtocolError error() const noexcept { return error_; }
    [[nodiscard]] const std::string& detail() const noexcept { return detail_; }
    [[nodiscard]] const std::string& message() const noexcept { return message_; }
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

private:
    ProtocolError error_;
    std::string detail_;
    std::string message_;
};

}  // namespace quorvel
