#pragma once

#include <optional>
#include <string>
#include <variant>

#include "host/channel_value.h"

namespace quorvel {

// How a channel handler answers a call: success with a value, an error with a code, a message
// and optional details, or "not implemented" for a method it does not know.
class ChannelReply {
public:
    struct Error {
        std::string code;
        std::string message;
        std::optional<ChannelValue> details;
        friend bool operator==(const Error&, const Error&) = default;
    };
    struct NotImplemented {
        friend bool operator==(const NotImplemented&, const NotImplemented&) = default;
    };
    using Variant = std::variant<ChannelValue, Error, NotImplemented>;

    [[nodiscard]] static ChannelReply success(ChannelValue value = {}) {
        return ChannelReply(std::move(value));
    }
    [[nodiscard]] static ChannelReply error(std::string code, std::string message,
                                            std::optional<ChannelValue> details = std::nullopt) {
        return ChannelReply(Error{std::move(code), std::move(message), std::move(details)});
    }
    [[nodiscard]] static ChannelReply notImplemented() { return ChannelReply(NotImplemented{}); }

    [[nodiscard]] const Variant& variant() const noexcept { return reply_; }

private:
    explicit ChannelReply(Variant reply) : reply_(std::move(reply)) {}

    Variant reply_;
};

}  // namespace quorvel
