#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "l10n/app_texts.h"

namespace quorvel {
namespace {

// Every member of a catalogue is a text or a pattern, each a string_view inside, so a catalogue
// reads as an array of its texts.
constexpr std::size_t textCount = sizeof(AppTexts) / sizeof(std::string_view);
static_assert(sizeof(AppTexts) == textCount * sizeof(std::string_view));
static_assert(std::is_trivially_copyable_v<AppTexts>);
using AllTexts = std::array<std::string_view, textCount>;

TEST(AppLocalizations, EveryTextIsWrittenAndTranslated) {
    const auto english = std::bit_cast<AllTexts>(englishTexts);
    const auto chinese = std::bit_cast<AllTexts>(chineseTexts);
    for (std::size_t i = 0; i < textCount; ++i) {
        SCOPED_TRACE("text " + std::to_string(i) + ": " + std::string(english.at(i)));
        EXPECT_FALSE(english.at(i).empty());
        EXPECT_FALSE(chinese.at(i).empty());
        // A unit symbol reads the same in both.
        if (english.at(i) != "pH") {
            EXPECT_NE(english.at(i), chinese.at(i));
        }
    }
}

TEST(AppLocalizations, LooksUpOneSharedCatalogueForEachSupportedLanguage) {
    EXPECT_EQ(&lookupAppLocalizations("en"), &englishTexts);
    EXPECT_EQ(&lookupAppLocalizations("zh"), &chineseTexts);
    EXPECT_EQ(englishTexts.languageCode, "en");
    EXPECT_EQ(chineseTexts.languageCode, "zh");
    EXPECT_TRUE(isSupportedLanguage("en"));
    EXPECT_TRUE(isSupportedLanguage("zh"));
}

TEST(AppLocalizations, RefusesAnyOtherCodeNamingIt) {
    // Only bare, canonical language codes are served; locales are reduced to them beforehand.
    for (const std::string_view code : {"fr", "", "EN", "zh_CN", "zh-Hant", "en-GB", "z"}) {
        SCOPED_TRACE(std::string(code));
        EXPECT_FALSE(isSupportedLanguage(code));
        try {
            static_cast<void>(lookupAppLocalizations(code));
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string_view(error.what()).find("\"" + std::string(code) + "\""),
                      std::string_view::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace quorvel
