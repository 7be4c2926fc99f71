#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorvel {

// Decodes UTF-8 that may be malformed: each maximal invalid subsequence becomes U+FFFD, so the
// result is always valid UTF-8 and valid input comes back unchanged.
[[nodiscard]] std::string decodeUtf8(std::span<const std::uint8_t> bytes);

}  // namespace quorvel
