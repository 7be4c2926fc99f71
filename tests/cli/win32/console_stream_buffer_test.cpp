#include "cli/win32/console_stream_buffer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quorvel::cli::win32 {
namespace {

// The buffer is destroyed before the text is compared, so that what it held back is included.
TEST(ConsoleStreamBuffer, HandsOnWholeCharactersAsUtf16HoweverTheBytesAreCut) {
    struct Case {
        const char* name;
        std::vector<std::string> writes;
        std::wstring shown;
    };
    const Case cases[] = {
        {"one write", {"电压表 V1\n"}, L"电压表 V1\n"},
        {"byte by byte", {"\xE6", "\x95", "\x99", "\xE5", "\xAD", "\xA6"}, L"教学"},
        {"cut inside a character", {"记\xE5\xBD", "\x95\n"}, L"记录\n"},
        {"outside the basic plane", {"\xF0\x9F", "\x93\x88"}, L"\U0001F4C8"},
        {"invalid bytes",
         {"a\xFF"
          "b"},
         L"a\uFFFDb"},
        {"an unfinished character at the end", {"V\xE6\x95"}, L"V\uFFFD"},
    };
    for (const auto& c : cases) {
        std::wstring shown;
        {
            ConsoleStreamBuffer buffer([&](std::wstring_view text) { shown += text; });
            std::ostream stream(&buffer);
            for (const auto& write : c.writes) {
                // Single bytes go through the buffer's one-character path.
                if (write.size() == 1) {
                    stream.put(write[0]);
                } else {
                    stream << write;
                }
            }
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

}  // namespace
}  // namespace quorvel::cli::win32
