#include <gtest/gtest.h>

#include <QLabel>

#include "l10n/app_texts.h"
#include "tests/support/published_models.h"
#include "ui/features/dashboard/empty_dashboard.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
namespace {

TEST(EmptyDashboardTest, ShowsTitleAndHintInEitherLanguage) {
    for (const bool english : {false, true}) {
        PublishedModels published;
        published.locale->setEnglish(english);
        const AppTexts& l10n = lookupAppLocalizations(english ? "en" : "zh");
        EmptyDashboard empty(published.window);
        empty.resize(600, 400);
        EXPECT_EQ(empty.findChild<QLabel*>("emptyDashboardTitle")->text(),
                  qs(l10n.emptyDashboardTitle));
        EXPECT_EQ(empty.findChild<QLabel*>("emptyDashboardHint")->text(),
                  qs(l10n.emptyDashboardHint));
    }
}

}  // namespace
}  // namespace quorvel
