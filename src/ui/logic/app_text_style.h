#pragma once

#include <array>
#include <cstddef>

namespace quorvel {

// The styles of the Material 3 type scale, largest first.
enum class TextStyleRole {
    displayLarge,
    displayMedium,
    displaySmall,
    headlineLarge,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall,
};

inline constexpr std::size_t textStyleRoleCount =
    static_cast<std::size_t>(TextStyleRole::labelSmall) + 1;

// Which palette colour a text style is drawn in.
enum class TextColorRole { textPrimary, textMuted };

// One text style of the application, in logical pixels. The font family is the application's
// (appFontFamily()); widgets turn a style into a QFont with textFont().
struct AppTextStyle {
    double size;
    // 100 (thin) to 900 (black); 400 is regular.
    int weight;
    double letterSpacing;
    // Line height as a multiple of the size.
    double height;
    TextColorRole color;

    bool operator==(const AppTextStyle&) const = default;
};

// The application's text style for `role`: the Material 3 type scale with heavier, tighter
// headings and roomier body text.
[[nodiscard]] const AppTextStyle& appTextStyle(TextStyleRole role);

}  // namespace quorvel
