/*
 * Tests the dashboard page in a window whose host records the minimum sizes it is told. The
 * fixture sizes window and page together and lets the models settle after each change, since
 * layout, connections and recording run through events and time. The tests follow the page through
 * sensor counts, widths, fullscreen, keyboard focus, a pending connection and the end of a timed
 * run. They read the result from the rail, dock, canvas, snack bar and modal layers.
 */
#include "ui/features/dashboard/dashboard_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "tests/support/published_models.h"
#include "tests/ui/shown_snack_bar.h"
#include "ui/controls/live_button.h"
#include "ui/controls/transparent_scroll_area.h"
#include "ui/features/canvas/sensor_canvas.h"
#include "ui/features/guide/guide_dialog.h"
#include "ui/modal/modal_layer.h"

#include "ui/features/add_sensor/add_sensor_sheet.h"
#include "ui/features/add_sensor/device_row.h"
#include "ui/features/class_view/class_view_service.h"
#include "ui/features/class_view/class_view_sheet.h"
#include "ui/features/rail/rail_button.h"
#include "ui/features/rail/sensor_rail.h"
#include "ui/features/records/record_dock.h"
#include "ui/features/records/record_sheet.h"
#include "ui/features/settings/settings_sheet.h"
#include "ui/modal/sheet_header.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using Sizes = std::vector<std::pair<int, int>>;

class DashboardPageTest : public ::testing::Test {
protected:
    DashboardPageTest() {
        // The window is the page's parent and deletes it, so the fixture keeps a plain pointer and
        // must not delete the page itself.
        page = new DashboardPage(&models.window);
        resize(1280, 720);
        // isVisible() is true only if all ancestors are shown, so the checks on visibility need a
        // shown window.
        models.window.show();
        models.settle();
    }

    // The page is given its size directly, along with the window's. settle() then lets the layout
    // follow before a test reads any widths.
    void resize(int width, int height) {
        models.window.resize(width, height);
        page->resize(width, height);
        models.settle();
    }

    PublishedModels models{{.windowHost = true}};
    DashboardPage* page;
};

TEST(DashboardMinimumTest, TheCardsNeedsPlusTheRailAndTheDockOrTheEmptyMinimum) {
    const struct {
        std::size_t sensors;
        bool compact;
        // The sums keep the parts apart: the cards' needs, plus 64 for the rail or 60 when
        // compact, and 72 for the dock. Four sensors thus need 594 + 64 = 658 by 446 + 72 = 518.
        // Eight need more width but no more height. Without sensors the rail's form makes no
        // difference.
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
    // Comparing the whole list also shows that the minimum was reported once, although the page
    // has been built, resized and shown by now.
    EXPECT_EQ(models.host->minimumSizes, (Sizes{{480, 408}}));
    EXPECT_EQ(page->rail().countText(), "0/8");

    models.addDemoSensors(1);
    EXPECT_FALSE(page->showsEmptyState());
    EXPECT_TRUE(page->dock().isVisible());
    EXPECT_EQ(page->rail().tiles().size(), 1U);

    // Removed directly in the repository, so the page has to notice the change by itself.
    models.repository->remove(models.repository->sensors()[0]->sensor().id);
    models.settle();
    EXPECT_TRUE(page->showsEmptyState());
}

TEST_F(DashboardPageTest, CrossingNineHundredSwitchesTheRailAndReportsOnlyChanges) {
    models.addDemoSensors(4);
    ASSERT_FALSE(page->isCompact());
    EXPECT_EQ(page->rail().width(), 64);
    EXPECT_EQ(models.host->minimumSizes.back(), (std::pair{658, 518}));
    // From here on the number of reports counts, not just the last value: a size that leaves the
    // minimum alone must not be reported again.
    const std::size_t reports = models.host->minimumSizes.size();

    // 900 still belongs to the wide form; the switch comes at 899.
    for (const int width : {1200, 1000, 900}) {
        resize(width, 720);
    }
    EXPECT_EQ(models.host->minimumSizes.size(), reports) << "nothing changed for the window";

    // The compact rail is 4 narrower, so the minimum falls from 658 to 594 + 60 = 654, and this is
    // reported once.
    resize(899, 720);
    EXPECT_TRUE(page->isCompact());
    EXPECT_EQ(page->rail().width(), 60);
    EXPECT_EQ(models.host->minimumSizes.size(), reports + 1);
    EXPECT_EQ(models.host->minimumSizes.back(), (std::pair{654, 518}));
    // Still compact, so there is no further report.
    resize(700, 600);
    EXPECT_EQ(models.host->minimumSizes.size(), reports + 1);

    resize(1280, 720);
    EXPECT_EQ(models.host->minimumSizes.back(), (std::pair{658, 518}));
    ASSERT_TRUE(page->lastMinimum());
    EXPECT_EQ(*page->lastMinimum(), (LogicalSize{658, 518}));
}

// The program keeps the window within the screen, so on a 1024 × 768 projector eight sensors'
// cards get less room than they need: they keep their size and scroll, the dock stays in sight.
TEST_F(DashboardPageTest, CardsThatDoNotFitTheWindowScrollInsteadOfShrinking) {
    models.addDemoSensors(8);
    // 1162 for the cards and 64 for the rail make 1226, which fits into 1280. The scroll bar
    // therefore has no range at first.
    ASSERT_EQ(page->lastMinimum()->width, 1226);
    const QScrollBar& across = *page->canvasArea().horizontalScrollBar();
    EXPECT_EQ(across.maximum(), 0) << "the cards fit 1280 x 720";
    EXPECT_GE(page->canvas().width(), 1162);

    // At 1010 the rail leaves 946 for the cards, less than the 1162 they need, so the canvas keeps
    // its width and the area must scroll.
    resize(1010, 700);
    EXPECT_GE(page->canvas().width(), 1162);
    EXPECT_GE(page->canvas().height(), 446);
    EXPECT_GT(across.maximum(), 0);
    EXPECT_TRUE(page->dock().isVisible());
    // The dock's lower corner is mapped into the page's coordinates, because visible alone would
    // also be true of a dock pushed below the edge.
    EXPECT_LE(page->dock().mapTo(page, page->dock().rect().bottomRight()).y(), page->height());
}

// The epoch moves with resets and with each change of fullscreen, the reset count with resets
// alone. Two resets give 2 and 2; entering and leaving fullscreen then bring the epoch to 4 and
// leave the count at 2.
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
    // Keyboard focus takes effect in the active window, so the test waits for activation before it
    // sets the focus.
    models.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&models.window));
    page->setFocus();
    // Escape comes first while the window is not fullscreen, where it must change nothing.
    QTest::keyClick(page, Qt::Key_Escape);
    models.settle();
    EXPECT_FALSE(models.host->fullscreen) << "Esc does not enter fullscreen";

    QTest::keyClick(page, Qt::Key_F11);
    models.settle();
    EXPECT_TRUE(models.fullscreen.isFullscreen());
    QTest::keyClick(page, Qt::Key_Escape);
    models.settle();
    EXPECT_FALSE(models.fullscreen.isFullscreen());
}

TEST_F(DashboardPageTest, TheGuideHoldsTheKeyboardUntilItClosesAndThenGivesItBack) {
    models.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&models.window));
    RailButton& guideButton = page->rail().guideButton();
    // Both ways of closing are run in one test, so the second round also shows that the guide can
    // be opened again after the first.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Esc" : "Get started");
        // Puts the focus on a known widget before the guide opens, which is where it must return
        // in the end.
        guideButton.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&guideButton, Qt::Key_Space);
        const auto guides = models.window.findChildren<GuideDialog*>();
        // A guide from the round before may still be a child of the window while it closes, so the
        // one that is not closing is picked.
        const auto open = std::find_if(guides.begin(), guides.end(), [](GuideDialog* guide) {
            return !ModalLayer::of(*guide)->isClosing();
        });
        ASSERT_NE(open, guides.end());
        GuideDialog* guide = *open;
        ModalLayer& layer = *ModalLayer::of(*guide);
        // Six steps forward and six back. Each key goes to the widget that has the focus at that
        // moment, so the walk would leave the layer if the focus could escape.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), i < 6 ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(layer.isAncestorOf(focus)) << focus->metaObject()->className();
            EXPECT_FALSE(page->rail().isAncestorOf(focus));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        models.settle();
        EXPECT_FALSE(models.host->fullscreen) << "F11 stays with the guide";

        if (byEscape) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(&guide->getStartedButton(), Qt::LeftButton);
        }
        // Checked without settling first: the focus has to be back on the button as soon as
        // closing begins, not once the layer is gone.
        EXPECT_TRUE(layer.isClosing());
        EXPECT_EQ(QApplication::focusWidget(), &guideButton);
        QApplication::processEvents();
    }
    QTest::keyClick(&guideButton, Qt::Key_F11);
    models.settle();
    EXPECT_TRUE(models.host->fullscreen) << "F11 works again once the guide is gone";
}

TEST_F(DashboardPageTest, TheLanguageButtonSwitchesTheLanguage) {
    QTest::mouseClick(&page->rail().languageButton(), Qt::LeftButton);
    EXPECT_TRUE(models.locale->isEnglish());
    EXPECT_EQ(page->rail().languageButton().accessibleName(), "Switch to Chinese");
    EXPECT_EQ(page->dock().title(), "Single snapshot");
}

TEST_F(DashboardPageTest, AConnectLeftRunningByAClosedSheetCountsTowardsTheEight) {
    models.addDemoSensors(7);
    // Keeps the connection pending until it is released, so the sheet can be closed in the middle
    // of it.
    models.bluetooth.holdConnects = true;
    AddSensorSheet& sheet = AddSensorSheet::open(*page);
    QApplication::processEvents();
    models.bluetooth.discover("AA:01", "电压表", -58);
    QTest::mouseClick(&sheet.rows()[0]->connectButton(), Qt::LeftButton);
    // Closing the sheet does not cancel the connection. Seven tiles and one pending sensor make
    // 8/8, which blocks the add button before the eighth tile exists.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    models.settle(1s);
    EXPECT_EQ(page->rail().tiles().size(), 7U);
    EXPECT_EQ(page->rail().countText(), "8/8");
    EXPECT_FALSE(page->rail().addButton().isEnabled());
    EXPECT_EQ(page->rail().addButton().toolTip(), "已达到 8 台上限");

    // The pending sensor becomes the eighth tile while the count stays at 8, so it is not counted
    // twice.
    models.bluetooth.releaseConnects();
    models.settle(1s);
    EXPECT_EQ(page->rail().tiles().size(), 8U);
    EXPECT_EQ(page->rail().countText(), "8/8");
}

TEST_F(DashboardPageTest, RemovingTheLastSensorStopsATimedRunAndLeavesTheRecordsWithinReach) {
    auto* records = page->findChild<QPushButton*>("emptyDashboardRecords");
    ASSERT_NE(records, nullptr);
    // The empty state is showing, but without records its button stays hidden.
    EXPECT_FALSE(records->isVisible());

    models.addDemoSensors(1);
    // The run records a row at its start and after each second, so two seconds give three rows.
    models.timedRecorder.start(1s);
    models.settle(2s);
    ASSERT_EQ(models.recorder.records().size(), 3U);
    page->remove(models.repository->sensors()[0]->sensor().id);
    models.settle();
    EXPECT_FALSE(models.timedRecorder.isRunning());
    EXPECT_EQ(shownSnackBarText(models.window),
              "已移除最后一台传感器，定时记录已停止，共记录 3 行");
    // The message already on screen is translated too; it does not keep the language it was shown
    // in.
    models.locale->setEnglish(true);
    EXPECT_EQ(shownSnackBarText(models.window),
              "Last sensor removed. Timed recording stopped: 3 rows recorded");

    EXPECT_TRUE(page->showsEmptyState());
    EXPECT_TRUE(records->isVisible());
    EXPECT_EQ(records->text(), "Records 3");
    QTest::mouseClick(records, Qt::LeftButton);
    const auto layers = models.window.findChildren<ModalLayer*>();
    ASSERT_EQ(layers.size(), 1);
    // The layer's content has to be the record sheet itself, with export within reach although no
    // sensor is left.
    auto* sheet = dynamic_cast<RecordSheet*>(&layers[0]->content());
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->header().exportButton().isVisible());
    layers[0]->close();

    // The next class's sensor starts no run of the last one.
    models.addDemoSensors(1);
    // Five seconds would add rows if the old run came back with the new sensor; the count must
    // stay at 3.
    models.settle(5s);
    EXPECT_FALSE(models.timedRecorder.isRunning());
    EXPECT_EQ(models.recorder.records().size(), 3U);

    // With the records cleared as well, the same empty state has nothing to offer and hides the
    // button again.
    models.recorder.clear();
    page->remove(models.repository->sensors()[0]->sensor().id);
    models.settle();
    EXPECT_TRUE(page->showsEmptyState());
    EXPECT_FALSE(records->isVisible());
}

// Follows the whole way from the rail through the settings to the class view, and checks that
// opening the sheet does not start sharing.
TEST_F(DashboardPageTest, TheAppearanceSheetLeadsToTheClassView) {
    page->rail().appearanceButton().click();
    models.settle();
    auto* settings = models.window.findChild<SettingsSheet*>("settingsSheet");
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->classViewButton(), nullptr);
    settings->classViewButton()->click();
    models.settle();
    EXPECT_NE(models.window.findChild<ClassViewSheet*>("classViewSheet"), nullptr);
    EXPECT_FALSE(models.container.classView().server().isServing());
}

}  // namespace
}  // namespace quorvel
