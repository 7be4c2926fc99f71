#include <gtest/gtest.h>

#include <QLabel>

#include "l10n/app_localizations.h"
#include "tests/support/published_models.h"
#include "ui/features/dashboard/empty_dashboard.h"

namespace quorvel {
namespace {

TEST(EmptyDashboardTest, ShowsTitleAndHintInEitherLanguage) {
    for (const bool english : {false, true}) {
        PublishedModels published;
        published.locale->setEnglish(english);
        const AppLocalizations& l10n = lookupAppLocalizations(english ? "en" : "zh");
        EmptyDashboard empty(published.window);
        empty.resize(600, 400);
        EXPECT_EQ(empty.findChild<QLabel*>("emptyDashboardTitle")->text(),
                  QString::fromStdString(l10n.emptyDashboardTitle()));
        EXPECT_EQ(empty.findChild<QLabel*>("emptyDashboardHint")->text(),
                  QString::fromStdString(l10n.emptyDashboardHint()));
    }
}

}  // namespace
}  // namespace quorvel
