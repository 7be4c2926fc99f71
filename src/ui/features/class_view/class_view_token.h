#pragma once

#include <QByteArray>

namespace quorvel {

// A fresh secret for the class view's address: 128 bits from the system's random source,
// URL-safe Base64 without padding (22 characters).
[[nodiscard]] QByteArray newClassViewToken();

}  // namespace quorvel
