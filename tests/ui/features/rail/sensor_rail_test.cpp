/*
 * Tests the rail as a whole: its list of sensor tiles, its command buttons and the cues that
 * appear when the tiles don't fit. The fixture builds the rail with callbacks that only count, so
 * a test sees which command was called without anything else happening. Sensors reach the rail
 * through showRepository, which hands it the repository's current list and count. The crowded
 * fixture adds more tiles than the height can hold, and its tests scroll them by cue, keyboard
 * focus and finger.
 */
#include "ui/features/rail/sensor_rail.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "tests/support/accessibility.h"
#include "tests/support/published_models.h"
#include "ui/features/rail/icon_tile.h"
#include "ui/features/rail/rail_button.h"
#include "ui/features/rail/rail_scroll_cue.h"
#include "ui/shell/active_theme.h"

namespace quorvel {
namespace {

// Keeps one counter for each command the rail can give, and a rail 700 high inside a window of the
// same height.
class SensorRailTest : public ::testing::Test {
protected:
    SensorRailTest() {
        // The callbacks capture the fixture, so the rail must not call them after the fixture is
        // gone. The window is passed as the rail's parent and owns it.
        rail = new SensorRail({.add = [this] { ++adds; },
                               .openGuide = [this] { ++guides; },
                               .openSettings = [this] { ++settings; },
                               .resetLayout = [this] { ++resets; },
                               .toggleFullscreen = [this] { ++fullscreenToggles; },
                               .toggleLanguage = [this] { ++languageToggles; }},
                              SensorRepository::maxSensors, &models.window);
        rail->resize(SensorRail::regularWidth, 700);
        models.window.resize(800, 700);
        models.window.show();
    }

    // Call this after each change to the repository; it passes both the list for the tiles and the
    // number counted against the limit.
    void showRepository() {
        rail->setSensors(models.repository->sensors(), models.repository->countTowardsLimit());
    }

    PublishedModels models{{.windowHost = true}};
    SensorRail* rail;
    int adds = 0;
    int guides = 0;
    int settings = 0;
    int resets = 0;
    int fullscreenToggles = 0;
    int languageToggles = 0;
};

TEST_F(SensorRailTest, EightSensorsDisableAddWithTheLimitTooltipAndRemovingOneEnablesIt) {
    models.addDemoSensors(8);
    showRepository();
    EXPECT_EQ(rail->countText(), "8/8");
    EXPECT_EQ(rail->tiles().size(), 8U);
    EXPECT_FALSE(rail->addButton().isEnabled());
    EXPECT_EQ(rail->addButton().toolTip(), QStringLiteral("已达到 8 台上限"));
    models.locale->setEnglish(true);
    // The tooltip is already English without another showRepository: the texts follow the language
    // by themselves.
    EXPECT_EQ(rail->addButton().toolTip(), QStringLiteral("Maximum 8 sensors"));
    EXPECT_EQ(rail->addButton().accessibleName(), QStringLiteral("Maximum 8 sensors"));
    // A click on the disabled button must not reach the callback, whatever its tooltip says.
    QTest::mouseClick(&rail->addButton(), Qt::LeftButton);
    EXPECT_EQ(adds, 0);

    // A copy, because remove() drops the sensor from which the id is read.
    const std::string second = models.repository->sensors()[1]->sensor().id;
    models.repository->remove(second);
    showRepository();
    EXPECT_EQ(rail->countText(), "7/8");
    EXPECT_TRUE(rail->addButton().isEnabled());
    EXPECT_EQ(rail->addButton().toolTip(), QStringLiteral("Add sensor"));
    QTest::mouseClick(&rail->addButton(), Qt::LeftButton);
    EXPECT_EQ(adds, 1);
}

TEST_F(SensorRailTest, TilesFollowTheListInOrderAndKeepTheirWidgets) {
    models.addDemoSensors(3);
    showRepository();
    const auto before = rail->tiles();
    ASSERT_EQ(before.size(), 3U);

    // From sensors 0, 1, 2 the first is removed and a new one is added at the end, which leaves 1,
    // 2, new. The old second tile must therefore become the first, and the old third the second.
    models.repository->remove(models.repository->sensors()[0]->sensor().id);
    models.addDemoSensors(1);
    showRepository();
    const auto sensors = models.repository->sensors();
    const auto after = rail->tiles();
    ASSERT_EQ(after.size(), 3U);
    for (std::size_t index = 0; index < sensors.size(); ++index) {
        EXPECT_EQ(after[index]->sensor(), sensors[index]) << index;
    }
    // Compares widget addresses. A tile built anew for the same sensor would pass the loop above
    // but lose its state, such as an open panel or the focus.
    EXPECT_EQ(after[0], before[1]) << "the tile of a sensor that stays is kept";
    EXPECT_EQ(after[1], before[2]);
}

TEST_F(SensorRailTest, ButtonsNameTheirCommandInTheActiveLanguage) {
    // Each case changes just one of the two settings from the case before, so a name that follows
    // only the language or only the fullscreen state shows up.
    const struct {
        bool english;
        bool fullscreen;
        QStringList names;
        QString fullscreenIcon;
    } cases[] = {
        {false,
         false,
         {"使用引导", "外观设置", "重置布局", "全屏", "切换为英文", "添加传感器"},
         "fullscreen"},
        {true,
         false,
         {"Guide", "Appearance", "Reset layout", "Fullscreen", "Switch to Chinese", "Add sensor"},
         "fullscreen"},
        {true,
         true,
         {"Guide", "Appearance", "Reset layout", "Exit fullscreen", "Switch to Chinese",
          "Add sensor"},
         "fullscreen_exit"},
        {false,
         true,
         {"使用引导", "外观设置", "重置布局", "退出全屏", "切换为英文", "添加传感器"},
         "fullscreen_exit"},
    };
    for (const auto& testCase : cases) {
        models.locale->setEnglish(testCase.english);
        rail->setFullscreen(testCase.fullscreen);
        QStringList names;
        for (RailButton* button :
             {&rail->guideButton(), &rail->appearanceButton(), &rail->resetButton(),
              &rail->fullscreenButton(), &rail->languageButton(), &rail->addButton()}) {
            // The tooltip is for the mouse and the accessible name for screen readers; they must
            // not drift apart when a text changes.
            EXPECT_EQ(button->toolTip(), button->accessibleName());
            names.append(button->accessibleName());
        }
        EXPECT_EQ(names, testCase.names);
        EXPECT_EQ(rail->fullscreenButton().iconName(), testCase.fullscreenIcon);
    }
}

TEST_F(SensorRailTest, ButtonsCallThePagesCommandsWhenClickedOrPressedByAScreenReader) {
    const std::function<void(RailButton&)> ways[] = {
        [](RailButton& button) { QTest::mouseClick(&button, Qt::LeftButton); },
        [](RailButton& button) {
            EXPECT_EQ(testing::accessible(button).role(), QAccessible::Button);
            EXPECT_TRUE(
                testing::doAccessibleAction(button, QAccessibleActionInterface::pressAction()));
        },
    };
    // Every way presses each button once, so after the first way all counters are 1 and after the
    // second all are 2. A button wired to the wrong command leaves one counter short and another
    // too high.
    int expected = 0;
    for (const auto& use : ways) {
        ++expected;
        for (RailButton* button :
             {&rail->guideButton(), &rail->appearanceButton(), &rail->resetButton(),
              &rail->fullscreenButton(), &rail->languageButton(), &rail->addButton()}) {
            use(*button);
        }
        EXPECT_EQ(guides, expected);
        EXPECT_EQ(settings, expected);
        EXPECT_EQ(resets, expected);
        EXPECT_EQ(fullscreenToggles, expected);
        EXPECT_EQ(languageToggles, expected);
        EXPECT_EQ(adds, expected);
    }
    // Add was pressed twice, yet the count stays at 0: the rail only reports the command and
    // leaves adding to its owner.
    EXPECT_EQ(rail->countText(), "0/8");
}

TEST_F(SensorRailTest, TilesThatFitShowNoScrollCue) {
    for (const int sensors : {0, 3}) {
        SCOPED_TRACE(sensors);
        // Adds to what is there, so the passes show 0 and then 3 tiles.
        models.addDemoSensors(sensors);
        showRepository();
        // Lets the layouts finish, since whether a cue is needed depends on the final heights of
        // the list and its tiles.
        models.settle();
        EXPECT_FALSE(rail->topCue().isVisible());
        EXPECT_FALSE(rail->bottomCue().isVisible());
    }
}

// Eight tiles do not fit a rail 600 high: cues at the cut edges show that more follow.
class CrowdedSensorRailTest : public SensorRailTest {
protected:
    CrowdedSensorRailTest() {
        // Replaces the height of 700 set by the base fixture, whose constructor has already run.
        models.window.resize(800, 600);
        rail->resize(SensorRail::regularWidth, 600);
        models.addDemoSensors(8);
        showRepository();
        // The list takes the tiles' height once the layouts have run twice.
        models.settle();
    }

    QScrollBar& bar() const { return *rail->tileList().verticalScrollBar(); }
    // Where `widget` shows inside the list's viewport.
    QRect inList(const QWidget& widget) const {
        // The result moves with the scroll position. A tile scrolled out of view gets a rectangle
        // outside the viewport's own, which is what the tests compare.
        return {widget.mapTo(rail->tileList().viewport(), QPoint()), widget.size()};
    }
    // Gives the place of a cue in the same coordinates as inList. A hidden cue yields an empty
    // rectangle, which intersects nothing, so callers needn't ask whether it is shown.
    QRect cueInList(const RailScrollCue& cue) const {
        return cue.isVisible()
                   ? QRect(rail->tileList().viewport()->mapFrom(rail, cue.pos()), cue.size())
                   : QRect();
    }
};

TEST_F(CrowdedSensorRailTest, ACueAtACutEdgeFadesTheTilesAndScrollsToThoseBeyond) {
    ASSERT_GT(bar().maximum(), 0);
    EXPECT_FALSE(rail->topCue().isVisible());
    ASSERT_TRUE(rail->bottomCue().isVisible());
    EXPECT_EQ(rail->bottomCue().geometry().bottom(), rail->tileList().geometry().bottom());
    EXPECT_EQ(testing::accessible(rail->bottomCue()).text(QAccessible::Name),
              QStringLiteral("显示下方的传感器"));

    // At the edge the tiles have faded into the rail's surface, in the theme on screen.
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        models.theme->setMode(mode);
        const QImage picture = rail->grab().toImage();
        const QRect cue = rail->bottomCue().geometry();
        // Taken on the cue's last row, where the fade has gone furthest, from a picture of the
        // whole rail that includes the tiles under the cue.
        const QColor edge = picture.pixelColor(cue.left() + 4, cue.bottom());
        const QColor surface = SensorRail::surfaceColor(appPalette(*rail));
        // The differences of the three channels are added up: 4 in each still passes, 13 in one
        // alone doesn't. This allows for a fade that ends just short of the plain surface.
        EXPECT_LE(std::abs(edge.red() - surface.red()) + std::abs(edge.green() - surface.green()) +
                      std::abs(edge.blue() - surface.blue()),
                  12)
            << edge.name().toStdString() << " " << surface.name().toStdString();
    }

    // One press scrolls by a tile and the spacing after it, so the tiles keep their alignment to
    // the edge from press to press.
    const int step = IconTile::size + SensorRail::tileSpacing;
    QTest::mouseClick(&rail->bottomCue(), Qt::LeftButton);
    // Read right after the click, so the scroll position must change at once and not glide there.
    EXPECT_EQ(bar().value(), step);
    EXPECT_TRUE(rail->topCue().isVisible());
    // The limit of eight presses ends the loop even if a press no longer scrolls; the check after
    // it then fails instead of the test hanging.
    for (int press = 0; press < 8 && bar().value() < bar().maximum(); ++press) {
        ASSERT_TRUE(testing::doAccessibleAction(rail->bottomCue(),
                                                QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(bar().value(), bar().maximum());
    EXPECT_FALSE(rail->bottomCue().isVisible());
    EXPECT_TRUE(rail->tileList().viewport()->rect().contains(inList(*rail->tiles().back())));

    QTest::mouseClick(&rail->topCue(), Qt::LeftButton);
    // Going back takes a whole step from the maximum, even if the last step down was a shorter
    // one.
    EXPECT_EQ(bar().value(), bar().maximum() - step);
}

TEST_F(CrowdedSensorRailTest, ATileTakingTheKeyboardFocusScrollsIntoViewClearOfTheCues) {
    // As on the dashboard, the window has other controls, made before and after the tiles.
    rail->setSensors({}, 0);
    QPushButton before(QStringLiteral("before"), &models.window);
    showRepository();
    QPushButton after(QStringLiteral("after"), &models.window);
    for (QPushButton* other : {&before, &after}) {
        other->move(200, other == &before ? 100 : 200);
        // The window is already shown, and a child added later stays hidden, and out of the Tab
        // order, until it is shown itself.
        other->show();
    }
    models.settle();
    models.window.activateWindow();
    // Key events move the focus as expected only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&models.window));
    rail->guideButton().setFocus(Qt::TabFocusReason);
    // Back from the first button must lead to the last tile, neither to `before` nor to `after`,
    // and Tab from there must return to the button.
    QTest::keyClick(&rail->guideButton(), Qt::Key_Backtab);
    IconTile* last = rail->tiles().back();
    ASSERT_EQ(QApplication::focusWidget(), last) << "the tiles come before the buttons";
    EXPECT_TRUE(rail->tileList().viewport()->rect().contains(inList(*last)));
    // Being inside the viewport isn't enough, because a cue covers part of it and would hide the
    // focused tile.
    EXPECT_FALSE(inList(*last).intersects(cueInList(rail->bottomCue())));
    QTest::keyClick(last, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &rail->guideButton());

    // The list stands at its end after the last tile. Index 0 takes it back to the top, 4 and 6
    // then go down again, so tiles are brought in from both directions and with further ones
    // beyond them.
    for (const std::size_t index : {std::size_t{0}, std::size_t{4}, std::size_t{6}}) {
        SCOPED_TRACE(index);
        IconTile* tile = rail->tiles().at(index);
        tile->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(rail->tileList().viewport()->rect().contains(inList(*tile)));
        EXPECT_FALSE(inList(*tile).intersects(cueInList(rail->topCue())));
        EXPECT_FALSE(inList(*tile).intersects(cueInList(rail->bottomCue())));
    }
}

TEST_F(CrowdedSensorRailTest, AFingerScrollsTheTiles) {
    QWidget& viewport = *rail->tileList().viewport();
    const std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    // Starts 30 above the lower edge; ten moves of 15 carry the finger 150 upwards, which should
    // push the tiles up and raise the scroll value.
    QPoint at(viewport.width() / 2, viewport.height() - 30);
    // The sequence is sent when the temporary object is destroyed at the end of the statement, so
    // press, moves and release arrive as separate events.
    QTest::touchEvent(&viewport, touchscreen.get()).press(0, at);
    for (int step = 0; step < 10; ++step) {
        // Spreads the moves over at least 160 ms, so they arrive as a drag over time rather than
        // in one burst.
        QTest::qWait(16);
        at.ry() -= 15;
        QTest::touchEvent(&viewport, touchscreen.get()).move(0, at);
    }
    QTest::touchEvent(&viewport, touchscreen.get()).release(0, at);
    // Waits instead of checking at once, because scrolling may go on or only take effect after the
    // finger has lifted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar().value() > 0; }));
}

TEST_F(SensorRailTest, CompactNarrowsTheRail) {
    rail->setCompact(true);
    EXPECT_EQ(rail->width(), 60);
    // Switching back must restore the regular width, so compact mode leaves no lasting limit on
    // the rail.
    rail->setCompact(false);
    EXPECT_EQ(rail->width(), 64);
}

}  // namespace
}  // namespace quorvel
