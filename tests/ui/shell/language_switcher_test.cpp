/*
 * Checks that a living LanguageSwitcher keeps Qt's built-in texts and the default QLocale in step
 * with the LocaleController, and that destroying it takes the translation away. The Cancel button
 * of a plain QDialogButtonBox serves as the sample of Qt's own texts.
 */
#include "ui/shell/language_switcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <optional>

namespace quorvel {
namespace {

class LanguageSwitcherTest : public ::testing::Test {
protected:
    ~LanguageSwitcherTest() override { QLocale::setDefault(previousDefault); }

    QString cancelText() {
        // Top-level widgets get the LanguageChange as a posted event.
        QCoreApplication::processEvents();
        return buttons.button(QDialogButtonBox::Cancel)->text();
    }

    // Declared first so that it captures the default locale before the switcher is built; the
    // destructor puts it back for later tests.
    QLocale previousDefault;
    LocaleController locale{false, nullptr};
    std::optional<LanguageSwitcher> switcher{std::in_place, locale};
    QDialogButtonBox buttons{QDialogButtonBox::Cancel};
};

TEST_F(LanguageSwitcherTest, QtsOwnControlsAndTheDefaultLocaleFollowTheLanguage) {
    EXPECT_EQ(cancelText(), QStringLiteral("取消"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));

    locale.setEnglish(true);
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    EXPECT_EQ(QLocale().language(), QLocale::English);

    locale.setEnglish(false);
    EXPECT_EQ(cancelText(), QStringLiteral("取消"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
}

TEST_F(LanguageSwitcherTest, DestroyingItRemovesQtsTranslation) {
    switcher.reset();
    // The controller ends on Chinese, but with the switcher gone the button shows Qt's
    // untranslated source text.
    locale.setEnglish(true);
    locale.setEnglish(false);

    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace quorvel
