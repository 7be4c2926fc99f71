#pragma once

#include <cstddef>
#include <string>

#include "l10n/text_pattern.h"

namespace quorvel {

// A text built around a count "{0}", with a form for exactly one where the language has one.
class CountPattern {
public:
    // A language whose text reads the same for one as for many.
    // NOLINTNEXTLINE(google-explicit-constructor, hicpp-explicit-conversions)
    consteval CountPattern(const char* any) : one_(any), many_(any) {}
    consteval CountPattern(const char* one, const char* many) : one_(one), many_(many) {}

    [[nodiscard]] std::string operator()(std::size_t count) const {
        return count == 1 ? one_(count) : many_(count);
    }

private:
    TextPattern<std::size_t> one_;
    TextPattern<std::size_t> many_;
};

}  // namespace quorvel
