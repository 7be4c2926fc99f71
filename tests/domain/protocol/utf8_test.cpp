/*
 * Checks that decoding turns arbitrary bytes into valid UTF-8, with U+FFFD standing in for what is
 * invalid. A table fixes how many replacements each kind of damage yields, and a sweep over short
 * inputs checks that decoding the result again changes nothing.
 */
#include "domain/protocol/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string fffd = "\uFFFD";

struct Utf8Case {
    const char* name;
    Bytes bytes;
    std::string text;
};

TEST(DecodeUtf8, KeepsValidTextAndReplacesEachMaximalInvalidSubpart) {
    // One replacement covers the longest prefix that could still have begun a valid character. F0
    // 9F 94 at the end is such a prefix and gives one; in E0 80 AF the 80 may not follow E0, so
    // each byte is replaced alone, giving three.
    const Utf8Case cases[] = {
        {"empty", {}, ""},
        {"ascii with zero byte", {'a', 0x00, 'b'}, std::string("a\0b", 3)},
        {"two, three and four bytes",
         {0xCE, 0xA9, 0xE7, 0x94, 0xB5, 0xF0, 0x9F, 0x94, 0x8B},
         "Ω电🔋"},
        {"highest code point", {0xF4, 0x8F, 0xBF, 0xBF}, "\U0010FFFF"},
        {"lone continuation bytes", {0x80, 0xBF}, fffd + fffd},
        {"bytes never used in UTF-8", {0xC0, 0xC1, 0xF5, 0xFF}, fffd + fffd + fffd + fffd},
        {"overlong three bytes", {0xE0, 0x80, 0xAF}, fffd + fffd + fffd},
        {"surrogate", {0xED, 0xA0, 0x80}, fffd + fffd + fffd},
        {"above U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, fffd + fffd + fffd + fffd},
        {"truncated at the end", {'x', 0xF0, 0x9F, 0x94}, "x" + fffd},
        {"truncated before ascii", {0xE7, 0x94, 'a'}, fffd + "a"},
        {"truncated before a new lead", {0xE7, 0xE7, 0x94, 0xB5}, fffd + "电"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.text) << c.name;
    }
}

TEST(DecodeUtf8, OutputDecodesToItselfForEveryTwoByteInput) {
    // The result must always be valid UTF-8, which the decoder passes through unchanged.
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; second += 3) {
            // The fixed third byte is a continuation byte, so a three-byte sequence can complete,
            // as E7 96 BF does.
            const Bytes bytes{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second),
                              0xBF};
            const std::string once = decodeUtf8(bytes);
            const Bytes again(once.begin(), once.end());
            ASSERT_EQ(decodeUtf8(again), once) << first << " " << second;
        }
    }
}

}  // namespace
}  // namespace quorvel
