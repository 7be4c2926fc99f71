#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "host/channel_value.h"

namespace quorvel {

// A channel call that did not succeed, as the caller sees it.
class ChannelException : public std::runtime_error {
public:
    enum class Kind {
        // The handler answered with an error reply.
        error,
        // The handler does not know the method.
        notImplemented,
        // Nobody handles the channel.
        noHandler,
        // The messenger went away before the call was answered.
        cancelled,
    };

    ChannelException(Kind kind, std::string code, const std::string& message,
                     std::optional<ChannelValue> details = std::nullopt)
        : std::runtime_error(message),
          kind_(kind),
          code_(std::move(code)),
          details_(std::move(details)) {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    // The handler's error code; empty unless kind() is error.
    [[nodiscard]] const std::string& code() const noexcept { return code_; }
    [[nodiscard]] const std::optional<ChannelValue>& details() const noexcept { return details_; }

private:
    Kind kind_;
    std::string code_;
    std::optional<ChannelValue> details_;
};

}  // namespace quorvel
