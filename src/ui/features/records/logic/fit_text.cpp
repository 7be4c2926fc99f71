#include "ui/features/records/logic/fit_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace quorvel {
namespace {

constexpr int valueDigits = 4;
// Past this many decimals a figure says nothing a classroom reading could.
constexpr int mostDecimals = 12;
// An error below this share of its value is the arithmetic's rounding, not the data's scatter.
constexpr double negligibleError = 1e-9;

std::string withUnitAfter(std::string number, std::string_view unit) {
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

// `value` rounded to `decimals` places; a negative count rounds to tens, hundreds …
std::string atDecimals(double value, int decimals) {
    if (decimals >= 0) {
        return fixed(value, decimals);
    }
    const double step = std::pow(10.0, -decimals);
    return fixed(std::round(value / step) * step, 0);
}

// The decimal place at which `error` is shown, by the error's three leading digits as the
// Particle Data Group rounds: 100–354 keep two significant figures (0.0012, 0.0035), 355–949 one
// (0.0004, 0.009), and 950–999 round up to 1000 with two (0.0996 → 0.10). One figure where a
// second would add little keeps "(0.0501 ± 0.0004) A/V" as short as a student writes it.
int errorDecimals(double error) {
    const int exponent = static_cast<int>(std::floor(std::log10(error)));
    // The tiny factor keeps 0.354 from reading as 353.99… after the scaling.
    const double leading = std::floor(error * std::pow(10.0, 2 - exponent) * (1 + 1e-12));
    const int decimals = leading <= 354 ? 1 - exponent : -exponent;
    return std::min(decimals, mostDecimals);
}

bool showsNonZero(const std::string& number) {
    return number.find_first_of("123456789") != std::string::npos;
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

std::string UncertainText::withUnit(std::string_view unit) const {
    if (error.empty()) {
        return withUnitAfter(value, unit);
    }
    const std::string pair = value + " ± " + error;
    return unit.empty() ? pair : "(" + pair + ") " + std::string(unit);
}

UncertainText uncertainText(double value, std::optional<double> error) {
    if (!error || !std::isfinite(*error) || !std::isfinite(value) ||
        *error <= negligibleError * std::abs(value) || *error == 0) {
        return {significantText(value, valueDigits), {}};
    }
    const int decimals = errorDecimals(*error);
    return {atDecimals(value, decimals), atDecimals(*error, decimals)};
}

std::string slopeUnit(std::string_view xUnit, std::string_view yUnit) {
    if (xUnit.empty() || xUnit == yUnit) {
        return std::string(xUnit.empty() ? yUnit : std::string_view());
    }
    return std::string(yUnit.empty() ? "1" : yUnit) + "/" + std::string(xUnit);
}

FitTexts fitTexts(const LineFit& fit, std::string_view xUnit, std::string_view yUnit) {
    const std::string unit = slopeUnit(xUnit, yUnit);
    const UncertainText slope = uncertainText(fit.slope, fit.slopeError);
    FitTexts texts;
    texts.slope = "k = " + slope.withUnit(unit);
    texts.equation = "y = " + withUnitAfter(slope.value, unit) + " · x";
    texts.rSquared = "R² = " + fixed(fit.rSquared, 4);
    if (fit.model == LineFitModel::throughOrigin) {
        texts.intercept = "b = " + withUnitAfter("0", yUnit);
        return texts;
    }
    const UncertainText intercept = uncertainText(fit.intercept, fit.interceptError);
    texts.intercept = "b = " + intercept.withUnit(yUnit);
    // An intercept that rounds to zero is added, not taken away.
    const bool negative = intercept.value.starts_with('-') && showsNonZero(intercept.value);
    const std::string magnitude = negative ? intercept.value.substr(1) : intercept.value;
    texts.equation += (negative ? " − " : " + ") + withUnitAfter(magnitude, yUnit);
    return texts;
}

}  // namespace quorvel
