#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// Lowercase hex digits of `value`, left-padded with zeros to at least `minDigits` digits.
[[nodiscard]] std::string hexDigits(std::uint64_t value, int minDigits);

}  // namespace quorvel
