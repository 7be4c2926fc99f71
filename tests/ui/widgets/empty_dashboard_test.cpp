/*
 * Builds the empty dashboard once per language and compares its title and hint with the localized
 * texts.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "l10n/app_localizations.h"
#include "ui/widgets/empty_dashboard.h"

namespace quorvel {
namespace {

TEST(EmptyDashboardTest, ShowsTitleAndHintInEitherLanguage) {
    for (const char* language : {"zh", "en"}) {
        const AppLocalizations& l10n = lookupAppLocalizations(language);
        EmptyDashboard empty(AppPalette::light(0xFF3366CC), l10n);
        empty.resize(600, 400);
        // The label is found by object name; findChild() returns null if that name changes, and
        // the test would then dereference it.
        EXPECT_EQ(empty.findChild<QLabel*>("emptyDashboardTitle")->text(),
                  QString::fromStdString(l10n.emptyDashboardTitle()));
        EXPECT_EQ(empty.findChild<QLabel*>("emptyDashboardHint")->text(),
                  QString::fromStdString(l10n.emptyDashboardHint()));
    }
}

}  // namespace
}  // namespace quorvel
