/*
 * Pins down which system locales map to an AppLanguage and which QLocale the interface then runs
 * in. supportedLanguage() reports an unserved locale as an empty optional, while
 * lookupAppLanguage() throws for it, so both are checked on the same inputs.
 */
#include "ui/shell/app_locale.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel {
namespace {

TEST(AppLocale, EnglishAndChineseInAnyRegionOrScriptAreServed) {
    struct Case {
        const char* name;
        AppLanguage language;
    };
    const std::vector<Case> cases{
        {"en", AppLanguage::en},    {"en_GB", AppLanguage::en},   {"en-US", AppLanguage::en},
        {"zh", AppLanguage::zh},    {"zh_CN", AppLanguage::zh},   {"zh_TW", AppLanguage::zh},
        {"zh-HK", AppLanguage::zh}, {"zh-Hans", AppLanguage::zh}, {"zh-Hant-TW", AppLanguage::zh},
    };
    for (const Case& c : cases) {
        // QLocale parses names with an underscore or a hyphen, so "en_GB" and "en-US" both reach
        // the lookup as English.
        const QLocale locale(QString::fromLatin1(c.name));
        EXPECT_EQ(supportedLanguage(locale), c.language) << c.name;
        EXPECT_EQ(lookupAppLanguage(locale), c.language) << c.name;
    }
}

TEST(AppLocale, OtherLocalesAreRefusedWithAnErrorNamingThem) {
    for (const char* name : {"fr", "de_DE", "ja"}) {
        const QLocale locale(QString::fromLatin1(name));
        EXPECT_EQ(supportedLanguage(locale), std::nullopt) << name;
        try {
            (void)lookupAppLanguage(locale);
            ADD_FAILURE() << name << " was served";
        } catch (const std::invalid_argument& error) {
            // The message is searched for the name as QLocale completes it, not for the text
            // passed in: "fr" becomes "fr_FR".
            EXPECT_NE(std::string(error.what()).find(locale.name().toStdString()),
                      std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(supportedLanguage(QLocale::c()), std::nullopt);
}

TEST(AppLocale, TheInterfaceRunsInEnglishOrInChineseOfChina) {
    // Just the language is compared, which leaves the region of the English locale open; Chinese
    // is fixed to zh_CN.
    EXPECT_EQ(localeOf(AppLanguage::en).language(), QLocale::English);
    EXPECT_EQ(localeOf(AppLanguage::zh).name(), QStringLiteral("zh_CN"));
    EXPECT_EQ(languageCode(AppLanguage::en), "en");
    EXPECT_EQ(languageCode(AppLanguage::zh), "zh");
}

}  // namespace
}  // namespace quorvel
