/*
 * Converts between UTF-8 and UTF-16 with two Windows calls each way: the first measures the
 * result, the second fills a string of exactly that size.
 */
#include "cli/win32/wide_text.h"

#include <windows.h>

namespace quorvel::cli::win32 {

std::string utf8FromWide(std::wstring_view text) {
    // Windows treats a length of zero as an error, so empty text is answered before the call.
    if (text.empty()) {
        return {};
    }
    const int wideLength = static_cast<int>(text.size());
    // The flag makes an unpaired surrogate fail the call with 0 instead of being replaced. With an
    // explicit length, no terminator is counted.
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), wideLength,
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), wideLength, utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

std::wstring wideFromUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int utf8Length = static_cast<int>(text.size());
    // Without flags, invalid bytes are replaced rather than failing the call.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), utf8Length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), utf8Length, wide.data(), length);
    return wide;
}

}  // namespace quorvel::cli::win32
