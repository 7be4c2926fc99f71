/*
 * Turns the numbers of a line fit into display text. fitTexts() rounds through significantText(),
 * which picks the decimals from the value's size and leaves the printing to fixed(), then adds
 * units and joins the parts into the equation.
 */
#include "ui/features/records/logic/fit_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace quorvel {
namespace {

std::string withUnit(std::string number, std::string_view unit) {
    if (!unit.empty()) {
        number += ' ';
        number += unit;
    }
    return number;
}

std::string fixed(double value, int decimals) {
    // The largest double has 309 digits before the point, so sign, point and 9 decimals still fit.
    std::array<char, 400> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    std::string shown(text.data());
    if (shown.starts_with('-') && shown.find_first_not_of("-0.") == std::string::npos) {
        shown.erase(0, 1);
    }
    return shown;
}

}  // namespace

std::string significantText(double value, int digits) {
    if (!std::isfinite(value)) {
        return value > 0 ? "∞" : (value < 0 ? "-∞" : "NaN");
    }
    // Zero has no logarithm, so it is handled before log10; with 4 digits it reads "0.000".
    if (value == 0) {
        return fixed(0, std::max(0, digits - 1));
    }
    // The power of ten of the leading digit. With 4 digits, 0.09963 has exponent -2 and gets 3 + 2
    // = 5 decimals; 12346 has exponent 4, and 3 - 4 is clamped to 0.
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    return fixed(value, std::clamp(digits - 1 - exponent, 0, 9));
}

std::string slopeUnit(std::string_view xUnit, std::string_view yUnit) {
    if (xUnit.empty() || xUnit == yUnit) {
        return std::string(xUnit.empty() ? yUnit : std::string_view());
    }
    return std::string(yUnit.empty() ? "1" : yUnit) + "/" + std::string(xUnit);
}

FitTexts fitTexts(const LineFit& fit, std::string_view xUnit, std::string_view yUnit) {
    constexpr int digits = 4;
    FitTexts texts;
    texts.slope = withUnit(significantText(fit.slope, digits), slopeUnit(xUnit, yUnit));
    texts.intercept = withUnit(significantText(fit.intercept, digits), yUnit);
    // The sign is left off here because the equation writes it as its operator: -0.002 becomes "−
    // 0.002000".
    const std::string magnitude = significantText(std::abs(fit.intercept), digits);
    // An intercept that rounds to zero is added, not taken away.
    const bool negative =
        fit.intercept < 0 && magnitude.find_first_of("123456789") != std::string::npos;
    texts.equation =
        "y = " + texts.slope + " · x" + (negative ? " − " : " + ") + withUnit(magnitude, yUnit);
    texts.rSquared = "R² = " + fixed(fit.rSquared, 4);
    return texts;
}

}  // namespace quorvel
