#include "domain/models/fixed_point.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quorvel {

namespace {

// The shortest round-trip digits of a finite, non-negative value, with the power of ten of the
// first digit: 2.675 gives "2675" and 0, 0.05 gives "5" and -2.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits shortestDigits(double magnitude) {
    std::array<char, 32> text{};
    const char* begin = text.data();
    const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                    std::chars_format::scientific)
                          .ptr;
    // The form is "d[.ddd]e±xx".
    const char* exponentMark = std::find(begin, end, 'e');
    DecimalDigits result;
    result.digits.push_back(text[0]);
    if (exponentMark - begin > 2) {
        result.digits.append(begin + 2, exponentMark);
    }
    const char* exponentStart = exponentMark + 1;
    if (*exponentStart == '+') {
        ++exponentStart;
    }
    std::from_chars(exponentStart, end, result.exponent);
    return result;
}

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits) {
    const std::size_t lastBelowNine = digits.find_last_not_of('9');
    const std::size_t firstTrailingNine =
        lastBelowNine == std::string::npos ? 0 : lastBelowNine + 1;
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(firstTrailingNine), digits.end(), '0');
    if (lastBelowNine == std::string::npos) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[lastBelowNine];
    }
}

}  // namespace

std::string formatFixedPoint(double value, int decimals) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    const DecimalDigits decimal = shortestDigits(std::fabs(value));

    // `units` becomes the magnitude in steps of 10^-places, rounded: the digits down to that
    // place, plus one when the first dropped digit is 5 or more.
    const long long kept = decimal.exponent + 1 + static_cast<long long>(places);
    std::string units;
    if (kept >= 0) {
        const auto keptCount = static_cast<std::size_t>(kept);
        units = decimal.digits.substr(0, keptCount);
        units.resize(keptCount, '0');
        if (keptCount < decimal.digits.size() && decimal.digits[keptCount] >= '5') {
            incrementDigits(units);
        }
    }
    if (units.size() <= places) {
        units.insert(0, places + 1 - units.size(), '0');
    }

    std::string text;
    text.reserve(units.size() + 2);
    if (value < 0) {
        text += '-';
    }
    text.append(units, 0, units.size() - places);
    if (places > 0) {
        text += '.';
        text.append(units, units.size() - places, places);
    }
    return text;
}

}  // namespace quorvel
