/*
 * Builds the empty dashboard on published models and checks that its texts and its records button
 * follow the language and the number of recorded rows.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "l10n/app_texts.h"
#include "tests/support/published_models.h"
#include "ui/features/dashboard/empty_dashboard.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
namespace {

TEST(EmptyDashboardTest, ShowsTitleAndHintInEitherLanguage) {
    for (const bool english : {false, true}) {
        PublishedModels published;
        // Set before the widget is built, so this covers the initial texts; the test below changes
        // the language on a living widget.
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

TEST(EmptyDashboardTest, OffersTheRecordsOnlyWhileThereAreRowsAndKeepsItsSizeWithoutThem) {
    PublishedModels published;
    EmptyDashboard empty(published.window);
    QPushButton& records = empty.recordsButton();
    const QSize withoutRows = empty.widget()->sizeHint();
    // The window is not shown, so `isVisible` would be false regardless; `isVisibleTo` asks for
    // the button's own state.
    EXPECT_FALSE(records.isVisibleTo(empty.widget()));

    published.recorder.addSnapshot(SnapshotRecord{published.loop.now(), {}});
    published.recorder.addSnapshot(SnapshotRecord{published.loop.now(), {}});
    EXPECT_TRUE(records.isVisibleTo(empty.widget()));
    EXPECT_EQ(records.text(), "记录表 2");
    published.locale->setEnglish(true);
    EXPECT_EQ(records.text(), "Records 2");

    // Back to Chinese first, since the size hint can depend on the texts and was measured in that
    // language.
    published.locale->setEnglish(false);
    published.recorder.clear();
    EXPECT_FALSE(records.isVisibleTo(empty.widget()));
    EXPECT_EQ(empty.widget()->sizeHint(), withoutRows);
}

}  // namespace
}  // namespace quorvel
