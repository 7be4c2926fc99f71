#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// Bytes written as pairs of hex digits in either case; whitespace anywhere is ignored. Nothing for
// any other character or an odd number of digits.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> parseHex(std::string_view text);

// "a5 01 02" for logs and descriptions.
[[nodiscard]] std::string formatHex(std::span<const std::uint8_t> bytes);

}  // namespace quorvel::cli
