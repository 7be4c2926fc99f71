/*
 * Converts between UTF-8 strings and paths by way of std::u8string, whose type tells
 * std::filesystem the encoding.
 */
#include "data/export/utf8_path.h"

namespace quorvel {

std::filesystem::path pathFromUtf8(std::string_view text) {
    return {std::u8string(text.begin(), text.end())};
}

std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

}  // namespace quorvel
