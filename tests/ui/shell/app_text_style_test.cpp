/*
 * Fixes the type scale as numbers, then checks that textFont() turns one role of it into a
 * matching QFont. A change to a size, weight, spacing or colour role in appTextStyle() has to be
 * repeated in the table here.
 */
#include "ui/logic/app_text_style.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

#include "ui/shell/app_font.h"

namespace quorvel {
namespace {

using enum TextColorRole;

TEST(AppTextStyle, HeadingsAreHeavierAndTighterBodyTextRoomier) {
    // Each row starts with the pixel size, the weight and the letter spacing in pixels. The fourth
    // value is relative to the size, hence fractions such as 28.0 / 22.0 for the 22 px titleLarge.
    const struct {
        TextStyleRole role;
        AppTextStyle expected;
    } cases[] = {
        {TextStyleRole::displayLarge, {57, 700, -2.4, 1.0, textPrimary}},
        {TextStyleRole::displaySmall, {36, 700, -1.2, 1.05, textPrimary}},
        // Untouched by the application: the type scale's own values.
        {TextStyleRole::headlineLarge, {32, 400, 0.0, 1.25, textPrimary}},
        {TextStyleRole::headlineMedium, {28, 700, -0.8, 1.15, textPrimary}},
        {TextStyleRole::titleLarge, {22, 700, -0.2, 28.0 / 22.0, textPrimary}},
        {TextStyleRole::titleMedium, {16, 600, 0.15, 1.5, textPrimary}},
        {TextStyleRole::bodyMedium, {14, 400, 0.25, 1.5, textPrimary}},
        {TextStyleRole::bodySmall, {12, 400, 0.4, 1.45, textMuted}},
        {TextStyleRole::labelLarge, {14, 600, 0.1, 20.0 / 14.0, textPrimary}},
        {TextStyleRole::labelMedium, {12, 600, 0.2, 16.0 / 12.0, textPrimary}},
        {TextStyleRole::labelSmall, {11, 600, 0.6, 16.0 / 11.0, textMuted}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(appTextStyle(c.role), c.expected) << static_cast<int>(c.role);
    }
}

TEST(AppTextStyle, BecomesAFontOfTheApplicationFamily) {
    const QFont font = textFont(TextStyleRole::labelSmall);
    EXPECT_EQ(font.family(), appFontFamily());
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    EXPECT_EQ(font.letterSpacingType(), QFont::AbsoluteSpacing);
    // Qt keeps the spacing in 1/64 px.
    EXPECT_NEAR(font.letterSpacing(), 0.6, 1.0 / 64);

    // The exact family can be expected just on machines that have this font installed; elsewhere
    // the name must merely not be empty.
    if (QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
        EXPECT_EQ(appFontFamily(), QStringLiteral("Noto Sans CJK SC"));
    }
    EXPECT_FALSE(appFontFamily().isEmpty());
}

}  // namespace
}  // namespace quorvel
