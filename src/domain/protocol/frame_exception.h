#pragma once

#include <exception>
#include <string>
#include <utility>

namespace quorvel {

// Bytes that are not one valid frame. `what()` is the Chinese text naming the first check that
// failed.
class FrameException : public std::exception {
public:
    explicit FrameException(std::string message) : message_(std::move(message)) {}

    [[nodiscard]] const std::string& message() const noexcept { return message_; }
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace quorvel
