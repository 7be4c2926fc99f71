#include "domain/protocol/utf8.h"

#include <string_view>

namespace quorvel {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

bool inRange(std::uint8_t byte, std::uint8_t low, std::uint8_t high) {
    return byte >= low && byte <= high;
}

// How many bytes the sequence starting at `bytes[0]` takes if it is well formed, or 0 after
// setting `invalidLength` to the length of its maximal invalid prefix.
std::size_t wellFormedLength(std::span<const std::uint8_t> bytes, std::size_t& invalidLength) {
    const std::uint8_t lead = bytes[0];
    std::size_t length = 0;
    // The range of the second byte depends on the lead: it rules out overlong forms, surrogates
    // and code points above U+10FFFF.
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0) {
            secondLow = 0xA0;
        } else if (lead == 0xED) {
            secondHigh = 0x9F;
        }
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) {
            secondLow = 0x90;
        } else if (lead == 0xF4) {
            secondHigh = 0x8F;
        }
    } else {
        invalidLength = 1;
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const bool fits = i < bytes.size() && (i == 1 ? inRange(bytes[i], secondLow, secondHigh)
                                                      : inRange(bytes[i], 0x80, 0xBF));
        if (!fits) {
            invalidLength = i;
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string decodeUtf8(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] < 0x80) {
            text.push_back(static_cast<char>(bytes[i]));
            ++i;
            continue;
        }
        std::size_t invalidLength = 0;
        const std::size_t length = wellFormedLength(bytes.subspan(i), invalidLength);
        if (length == 0) {
            text.append(replacementCharacter);
            i += invalidLength;
        } else {
            for (std::size_t k = 0; k < length; ++k) {
                text.push_back(static_cast<char>(bytes[i + k]));
            }
            i += length;
        }
    }
    return text;
}

}  // namespace quorvel
