#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace quorvel {

// The failure of a transport or of the repository. `what()` is the complete Chinese sentence the
// user sees; `cause` keeps the underlying platform error for diagnosis and is never shown.
class SensorTransportException : public std::runtime_error {
public:
    explicit SensorTransportException(const std::string& message,
                                      std::exception_ptr cause = nullptr)
        : std::runtime_error(message), cause_(std::move(cause)) {}

    [[nodiscard]] std::string message() const { return what(); }
    [[nodiscard]] const std::exception_ptr& cause() const noexcept { return cause_; }

private:
    std::exception_ptr cause_;
};

}  // namespace quorvel
