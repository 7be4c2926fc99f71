#pragma once

#include <string>
#include <string_view>

#include "ui/features/records/logic/line_fit.h"

namespace quorvel {

// `value` with `digits` significant digits in fixed-point notation ("0.09963", "98.63",
// "12346"), at most 9 after the point; never "-0".
[[nodiscard]] std::string significantText(double value, int digits);

// The unit of a slope of y over x: "A/V", "V" when x has no unit, "1/s" when y has none, nothing
// when both are unit-less or the units cancel.
[[nodiscard]] std::string slopeUnit(std::string_view xUnit, std::string_view yUnit);

// The figures of a fit with their units, four significant digits each.
struct FitTexts {
    // "y = 0.1000 A/V · x + 0.002000 A"
    std::string equation;
    // "0.1000 A/V"
    std::string slope;
    // "0.002000 A"
    std::string intercept;
    // "R² = 0.9987", four decimals.
    std::string rSquared;
};

[[nodiscard]] FitTexts fitTexts(const LineFit& fit, std::string_view xUnit, std::string_view yUnit);

}  // namespace quorvel
