#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// Bytes written as pairs of hex digits in either case; whitespace anywhere is ignored. Nothing for
// any other character or an odd number of digits.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> parseHex(std::string_view text);

// Each argument of `command` as bytes. When any argument is not hex, tells which on `err` (one
// line each) and returns nothing, so that a command acts on all of its input or none of it.
[[nodiscard]] std::optional<std::vector<std::vector<std::uint8_t>>> parseHexArguments(
    std::string_view command, std::span<const std::string> arguments, std::ostream& err);

// "a5 01 02" for logs and descriptions.
[[nodiscard]] std::string formatHex(std::span<const std::uint8_t> bytes);

}  // namespace quorvel::cli
