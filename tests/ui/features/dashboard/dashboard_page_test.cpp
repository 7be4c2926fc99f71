#include "ui/features/dashboard/dashboard_page.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QPushButton>
#include "tests/ui/app_models_fixture.h"

#include "ui/features/dashboard/rail_button.h"
#include "ui/features/dashboard/record_dock.h"
#include "ui/features/dashboard/sensor_rail.h"

namespace quorvel {
namespace {

using Sizes = std::vector<std::pair<int, int>>;

class DashboardPageTest : public ::testing::Test {
protected:
    DashboardPageTest() {
        page = new DashboardPage(&models.root);
        resize(1280, 720);
        models.root.show();
        models.settle();
    }

    void resize(int width, int height) {
        models.root.resize(width, height);
        page->resize(width, height);
        models.settle();
    }

    AppModelsFixture models;
    DashboardPage* page;
};

TEST(DashboardMinimumTest, TheCardsNeedsPlusTheRailAndTheDockOrTheEmptyMinimum) {
    const struct {
        std::size_t sensors;
        bool compact;
        LogicalSize minimum;
    } cases[] = {
        {0, false, {480, 408}},
        {0, true, {480, 408}},
        {4, false, {594 + 64, 446 + 72}},
        {4, true, {594 + 60, 446 + 72}},
        {8, false, {1162 + 64, 446 + 72}},
    };
    for (const auto& testCase : cases) {
        const LogicalSize minimum = DashboardPage::minimumFor(testCase.sensors, testCase.compact);
        EXPECT_EQ(minimum, testCase.minimum) << testCase.sensors << " " << testCase.compact;
        EXPECT_GE(minimum.height, 408);
    }
}

TEST_F(DashboardPageTest, WithoutSensorsOnlyTheEmptyStateShowsAndTheWindowMayShrinkTo480By408) {
    EXPECT_TRUE(page->showsEmptyState());
    EXPECT_FALSE(page->dock().isVisible());
    EXPECT_EQ(models.minimumSizes, (Sizes{{480, 408}}));
    EXPECT_EQ(page->rail().countText(), "0/8");

    models.addDemoSensors(1);
    EXPECT_FALSE(page->showsEmptyState());
    EXPECT_TRUE(page->dock().isVisible());
    EXPECT_EQ(page->rail().tiles().size(), 1U);

    models.repository->remove(models.repository->sensors()[0]->sensor().id);
    models.settle();
    EXPECT_TRUE(page->showsEmptyState());
}

TEST_F(DashboardPageTest, CrossingNineHundredSwitchesTheRailAndReportsOnlyChanges) {
    models.addDemoSensors(4);
    ASSERT_FALSE(page->isCompact());
    EXPECT_EQ(page->rail().width(), 64);
    EXPECT_EQ(models.minimumSizes.back(), (std::pair{658, 518}));
    const std::size_t reports = models.minimumSizes.size();

    for (const int width : {1200, 1000, 900}) {
        resize(width, 720);
    }
    EXPECT_EQ(models.minimumSizes.size(), reports) << "nothing changed for the window";

    resize(899, 720);
    EXPECT_TRUE(page->isCompact());
    EXPECT_EQ(page->rail().width(), 60);
    EXPECT_EQ(models.minimumSizes.size(), reports + 1);
    EXPECT_EQ(models.minimumSizes.back(), (std::pair{654, 518}));
    resize(700, 600);
    EXPECT_EQ(models.minimumSizes.size(), reports + 1);

    resize(1280, 720);
    EXPECT_EQ(models.minimumSizes.back(), (std::pair{658, 518}));
    ASSERT_TRUE(page->lastMinimum());
    EXPECT_EQ(*page->lastMinimum(), (LogicalSize{658, 518}));
}

TEST_F(DashboardPageTest, ResetsAndFullscreenChangesEachMoveTheResetEpoch) {
    models.addDemoSensors(2);
    EXPECT_EQ(page->resetEpoch(), 0);

    page->resetLayout();
    page->resetLayout();
    EXPECT_EQ(page->resetCount(), 2);
    EXPECT_EQ(page->resetEpoch(), 2);

    page->toggleFullscreen();
    models.settle();
    EXPECT_TRUE(models.fullscreen.isFullscreen());
    EXPECT_EQ(page->resetEpoch(), 3);
    EXPECT_EQ(page->rail().fullscreenButton().toolTip(), "退出全屏");

    page->toggleFullscreen();
    models.settle();
    EXPECT_EQ(page->resetEpoch(), 4);
    EXPECT_EQ(page->resetCount(), 2);
}

TEST_F(DashboardPageTest, F11TogglesFullscreenAndEscapeOnlyLeavesIt) {
    models.root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&models.root));
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Escape);
    models.settle();
    EXPECT_FALSE(models.fullscreenOnHost) << "Esc does not enter fullscreen";

    QTest::keyClick(page, Qt::Key_F11);
    models.settle();
    EXPECT_TRUE(models.fullscreen.isFullscreen());
    QTest::keyClick(page, Qt::Key_Escape);
    models.settle();
    EXPECT_FALSE(models.fullscreen.isFullscreen());
}

TEST_F(DashboardPageTest, TheLanguageButtonSwitchesTheLanguage) {
    QTest::mouseClick(&page->rail().languageButton(), Qt::LeftButton);
    EXPECT_TRUE(models.locale->isEnglish());
    EXPECT_EQ(page->rail().languageButton().accessibleName(), "Switch to Chinese");
    EXPECT_EQ(page->dock().title(), "Single snapshot");
}

}  // namespace
}  // namespace quorvel
