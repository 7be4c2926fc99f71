/*
 * Converts text between UTF-16 and UTF-8 in both directions, then checks how each direction treats
 * malformed input.
 */
#include "cli/win32/wide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel::cli::win32 {
namespace {

TEST(WideText, ConvertsBothWaysAndRefusesInvalidUtf16) {
    struct Case {
        const char* name;
        std::wstring wide;
        std::string utf8;
    };
    const Case cases[] = {
        {"empty", L"", ""},
        {"ASCII", L"C:\\Users\\li\\Downloads", "C:\\Users\\li\\Downloads"},
        {"Chinese", L"D:\\教学\\记录.csv",
         "D:\\\xE6\x95\x99\xE5\xAD\xA6\\\xE8\xAE\xB0\xE5\xBD\x95.csv"},
        {"outside the basic plane", L"\U0001F4C8", "\xF0\x9F\x93\x88"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8FromWide(c.wide), c.utf8) << c.name;
        EXPECT_EQ(wideFromUtf8(c.utf8), c.wide) << c.name;
    }

    // An unpaired surrogate empties the whole result, whereas the invalid byte 0xC0 below becomes
    // U+FFFD and its neighbours stay. The final 0 ends the string.
    const wchar_t loneSurrogate[] = {L'a', static_cast<wchar_t>(0xD800), L'b', 0};
    EXPECT_EQ(utf8FromWide(loneSurrogate), "");
    EXPECT_EQ(wideFromUtf8("a\xC0"
                           "b"),
              L"a\uFFFDb");
}

}  // namespace
}  // namespace quorvel::cli::win32
