#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/features/records/logic/line_fit.h"

namespace quorvel {

// `value` with `digits` significant digits in fixed-point notation ("0.09963", "98.63",
// "12346"), at most 9 after the point; never "-0".
[[nodiscard]] std::string significantText(double value, int digits);

// A measured value and its standard error: the error to two significant figures, or one where its
// leading digits are 355 to 949, the value to the same decimal place ("0.0501 ± 0.0004",
// "56700 ± 1200", "2.72 ± 0.10"). Without an error, or with one too small against the value to
// mean anything, the value alone with four significant digits.
struct UncertainText {
    std::string value;
    // Empty when the value stands alone.
    std::string error;

    // "(0.0501 ± 0.0004) A/V", "0.0501 ± 0.0004", "0.1000 A/V".
    [[nodiscard]] std::string withUnit(std::string_view unit) const;
};

[[nodiscard]] UncertainText uncertainText(double value, std::optional<double> error);

// The unit of a slope of y over x: "A/V", "V" when x has no unit, "1/s" when y has none, nothing
// when both are unit-less or the units cancel.
[[nodiscard]] std::string slopeUnit(std::string_view xUnit, std::string_view yUnit);

// The figures of a fit with their units, each value rounded to its error.
struct FitTexts {
    // "y = 0.1000 A/V · x + 0.0020 A"; through the origin "y = 0.1000 A/V · x".
    std::string equation;
    // "k = (0.1000 ± 0.0012) A/V"
    std::string slope;
    // "b = (0.0020 ± 0.0011) A"; through the origin "b = 0 A".
    std::string intercept;
    // "R² = 0.9987", four decimals.
    std::string rSquared;
};

[[nodiscard]] FitTexts fitTexts(const LineFit& fit, std::string_view xUnit, std::string_view yUnit);

}  // namespace quorvel
