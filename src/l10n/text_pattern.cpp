/*
 * Fills a pattern in one pass from left to right, so braces inside an inserted value are never
 * taken for places.
 */
#include "l10n/text_pattern.h"

namespace quorvel {

std::string fillPattern(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    std::size_t start = 0;
    for (std::size_t brace = pattern.find('{'); brace != std::string_view::npos;
         brace = pattern.find('{', start)) {
        text += pattern.substr(start, brace - start);
        // The index is not checked here: TextPattern has matched places and values at compile
        // time.
        text += std::data(values)[static_cast<std::size_t>(pattern[brace + 1] - '0')];
        // Steps over the three characters of "{i}".
        start = brace + 3;
    }
    text += pattern.substr(start);
    return text;
}

}  // namespace quorvel
