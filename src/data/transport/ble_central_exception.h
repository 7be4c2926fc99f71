#pragma once

#include <stdexcept>
#include <string>

namespace quorvel {

// The kinds of platform failure the transport tells the user apart.
enum class BleErrorKind {
    notSupported,
    bluetoothNotAvailable,
    bluetoothNotEnabled,
    bluetoothNotAllowed,
    connectionTimeout,
    deviceDisconnected,
    notFound,
    other,
};

// A failure of a BleCentral. Its text is the kind's name, a colon and the platform's detail
// ("bluetoothNotAvailable: no local adapter"), or the detail alone for `other`, so the transport
// can classify it from the text.
class BleCentralException : public std::runtime_error {
public:
    BleCentralException(BleErrorKind kind, const std::string& detail);

    [[nodiscard]] BleErrorKind kind() const noexcept { return kind_; }

private:
    BleErrorKind kind_;
};

[[nodiscard]] const char* bleErrorKindName(BleErrorKind kind);

}  // namespace quorvel
