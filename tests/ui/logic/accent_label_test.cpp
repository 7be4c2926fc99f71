/*
 * Checks that an accent's name is found by its colour value in the texts of the given language,
 * and that a colour outside the known accents keeps the label it carries.
 */
#include "ui/logic/accent_label.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(AccentLabel, NamesTheAccentsInTheInterfaceLanguage) {
    const AppTexts& zh = lookupAppLocalizations("zh");
    const AppTexts& en = lookupAppLocalizations("en");

    EXPECT_EQ(accentLabel(zh, accentOptions[0]), "橘红");
    EXPECT_EQ(accentLabel(en, accentOptions[0]), "Orange");
    EXPECT_EQ(accentLabel(en, accentOptions[11]), "Graphite");
    for (const AccentOption& option : accentOptions) {
        EXPECT_EQ(accentLabel(zh, option), option.label);
        EXPECT_NE(accentLabel(en, option), option.label);
    }
}

TEST(AccentLabel, RecognisesTheAccentByColourNotByLabel) {
    const AccentOption renamed{"随便", 0xFF3B82F6};
    EXPECT_EQ(accentLabel(lookupAppLocalizations("en"), renamed), "Light blue");

    // One step of blue away from the light blue above, so the match has to be exact, not nearest.
    const AccentOption unknown{"自定义", 0xFF3B82F7};
    for (const char* code : {"zh", "en"}) {
        EXPECT_EQ(accentLabel(lookupAppLocalizations(code), unknown), "自定义") << code;
    }
}

}  // namespace
}  // namespace quorvel
