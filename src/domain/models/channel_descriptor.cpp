#include "domain/models/channel_descriptor.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quorvel {
namespace {

std::string fixed(double value, int digits) {
    // Enough for the longest finite double in fixed notation (309 integer digits).
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, digits);
    return {buffer.data(), result.ptr};
}

// A value exactly halfway between two results with `digits` decimals is k / 2^(digits + 1)
// for an odd k: only then is value * 10^digits an odd number of halves.
bool isTie(double value, int digits) {
    const double halves = std::ldexp(value, digits + 1);
    return std::isfinite(halves) && halves == std::trunc(halves) && std::fmod(halves, 2.0) != 0.0;
}

// Adds one unit in the last place to the magnitude of a fixed-point text.
void incrementMagnitude(std::string& text) {
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
        if (*digit == '.') {
            continue;
        }
        if (*digit == '-') {
            text.insert(digit.base(), '1');
            return;
        }
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    text.insert(text.begin(), '1');
}

}  // namespace

double ChannelDescriptor::scale() const {
    double result = 1.0;
    for (int i = 0; i < decimals; ++i) {
        result *= 10.0;
    }
    return result;
}

std::string ChannelDescriptor::formatValue(double value) const {
    const int digits = decimals;
    if (value == 0.0) {
        value = 0.0;  // no minus sign on negative zero
    }
    if (!isTie(value, digits)) {
        return fixed(value, digits);
    }
    // A tie is exact with one more digit, ending in 5: drop that digit and round the magnitude up.
    std::string text = fixed(value, digits + 1);
    text.pop_back();
    if (digits == 0) {
        text.pop_back();
    }
    incrementMagnitude(text);
    return text;
}

}  // namespace quorvel
