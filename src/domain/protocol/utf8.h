#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

// Decodes UTF-8 that may be malformed: each maximal invalid subsequence becomes U+FFFD, so the
// result is always valid UTF-8 and valid input comes back unchanged.
[[nodiscard]] std::string decodeUtf8(std::span<const std::uint8_t> bytes);

// The bytes of a text held as UTF-8, for writing it into a message.
[[nodiscard]] inline std::span<const std::uint8_t> utf8Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace quorvel
