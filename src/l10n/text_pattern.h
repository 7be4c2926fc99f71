#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvel {

// True when every brace of the pattern belongs to a place "{i}" with i below valueCount, and every
// value has at least one place.
[[nodiscard]] constexpr bool fitsValues(std::string_view pattern, std::size_t valueCount) {
    std::array<bool, 10> placed{};
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '}') {
            return false;
        }
        if (pattern[i] != '{') {
            continue;
        }
        if (i + 2 >= pattern.size() || pattern[i + 2] != '}' || pattern[i + 1] < '0' ||
            static_cast<std::size_t>(pattern[i + 1] - '0') >= valueCount) {
            return false;
        }
        placed.at(static_cast<std::size_t>(pattern[i + 1] - '0')) = true;
        i += 2;
    }
    for (std::size_t value = 0; value < valueCount; ++value) {
        if (!placed.at(value)) {
            return false;
        }
    }
    return true;
}

// The pattern with each "{i}" replaced by values[i]; the pattern fits the values.
[[nodiscard]] std::string fillPattern(std::string_view pattern,
                                      std::initializer_list<std::string_view> values);

// A text built around values, written with "{0}", "{1}", ... where they go: a count in decimal
// digits, a text as it is. A pattern that does not fit its values does not compile.
template <typename... Values>
class TextPattern {
    static_assert(sizeof...(Values) >= 1 && sizeof...(Values) <= 10);

public:
    // Implicit, so that a catalogue writes its patterns as plain literals.
    // NOLINTNEXTLINE(google-explicit-constructor, hicpp-explicit-conversions)
    consteval TextPattern(const char* pattern) : pattern_(pattern) {
        if (!fitsValues(pattern_, sizeof...(Values))) {
            throw "the pattern's places do not match its values";
        }
    }

    [[nodiscard]] std::string operator()(Values... values) const {
        return fillPattern(pattern_, {valueText(values)...});
    }

private:
    static std::string_view valueText(std::string_view text) { return text; }
    static std::string valueText(std::size_t count) { return std::to_string(count); }

    std::string_view pattern_;
};

}  // namespace quorvel
