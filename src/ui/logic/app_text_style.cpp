#include "ui/logic/app_text_style.h"

namespace quorvel {

namespace {

using enum TextColorRole;

// Size, weight, letter spacing, line height and colour, in the order of TextStyleRole. Sizes and
// the line heights the application does not change are the Material 3 type scale's.
constexpr std::array<AppTextStyle, textStyleRoleCount> styles{{
    {57, 700, -2.4, 1.0, textPrimary},
    {45, 700, -1.6, 1.0, textPrimary},
    {36, 700, -1.2, 1.05, textPrimary},
    {32, 400, 0.0, 40.0 / 32.0, textPrimary},
    {28, 700, -0.8, 1.15, textPrimary},
    {24, 700, -0.4, 1.2, textPrimary},
    {22, 700, -0.2, 28.0 / 22.0, textPrimary},
    {16, 600, 0.15, 24.0 / 16.0, textPrimary},
    {14, 600, 0.1, 20.0 / 14.0, textPrimary},
    {16, 400, 0.5, 1.5, textPrimary},
    {14, 400, 0.25, 1.5, textPrimary},
    {12, 400, 0.4, 1.45, textMuted},
    {14, 600, 0.1, 20.0 / 14.0, textPrimary},
    {12, 600, 0.2, 16.0 / 12.0, textPrimary},
    {11, 600, 0.6, 16.0 / 11.0, textMuted},
}};

}  // namespace

const AppTextStyle& appTextStyle(TextStyleRole role) {
    return styles.at(static_cast<std::size_t>(role));
}

}  // namespace quorvel
