/*
 * Writes an integer as hex text by collecting digits from the lowest four bits upwards, padding,
 * and reversing the result at the end.
 */
#include "domain/protocol/hex_format.h"

#include <algorithm>
#include <string_view>

namespace quorvel {

std::string hexDigits(std::uint64_t value, int minDigits) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // The body runs once even for zero, which gives "0".
    do {
        text.push_back(digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    // The zeros go on the end because the text is still reversed here: 0x2c with four digits is
    // "c200" before the reversal and "002c" after it.
    while (std::ssize(text) < minDigits) {
        text.push_back('0');
    }
    std::ranges::reverse(text);
    return text;
}

}  // namespace quorvel
