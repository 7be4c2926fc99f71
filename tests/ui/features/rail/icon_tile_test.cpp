/*
 * Checks the panel that opens beside a sensor tile when the pointer rests on it: when it shows and
 * goes, where it is placed, how it scrolls, and what the tile itself announces and repaints. The
 * fixture puts one tile, fed by a scripted voltmeter, into a window. Tests then call onEnter and
 * onExit or send pointer events, and read the panel's state back from the tile. With motion they
 * wait in real time against showDelay and hideDelay; without motion the panel opens and closes
 * within the call, which suits the checks of geometry.
 */
#include "ui/features/rail/icon_tile.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "tests/support/published_models.h"
#include "tests/support/scripted_sensor.h"
#include "ui/features/rail/sensor_detail_panel.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// An upper bound only: the waits return as soon as their condition holds, so just a failing test
// takes this long.
constexpr int waitLimitMs = 5000;

// One voltage channel and a battery at 85 %, the figure the accessible name is checked for.
DeviceInfo voltmeter() {
    DeviceInfo info;
    info.deviceClassId = id(DeviceClass::dcVoltmeter);
    info.batteryPercent = 85;
    ChannelDescriptor channel;
    channel.kind = ChannelKind::voltage;
    channel.unit = MeasurementUnit::volt;
    info.channels = {channel};
    return info;
}

// The window is 400 by 800 and the tile sits at (8, 100). The pointer positions and expected card
// edges in the tests are worked out from these numbers, so change them together.
class IconTileTest : public ::testing::Test {
protected:
    explicit IconTileTest(bool animate = true) : models(animate) {
        models.window.resize(400, 800);
        sensor.start(voltmeter());
        tile = new IconTile(sensor.controller(), &models.window);
        tile->move(8, 100);
        models.window.show();
    }

    // Waits for `done` and returns how long it took.
    template <typename Condition>
    qint64 millisecondsUntil(Condition done) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(QTest::qWaitFor(done, waitLimitMs));
        return clock.elapsed();
    }

    PublishedModels models{{.windowHost = true}};
    // Declared after the models because it uses their loop. The -61 comes back as the dBm figure
    // in the accessible name.
    ScriptedSensor sensor{models.loop, DiscoveredSensor{"AA:01", "PZ-V", -61}};
    // A child of the window, which deletes it. The test that removes the tile may delete it
    // earlier, since a deleted child leaves its parent's list.
    IconTile* tile;
};

// Passes false for motion, so a panel is fully opaque when onEnter returns and gone when onExit
// returns.
class IconTileWithoutMotionTest : public IconTileTest {
protected:
    IconTileWithoutMotionTest() : IconTileTest(false) {}
};

TEST_F(IconTileTest, APassingPointerNeverShowsThePanel) {
    tile->onEnter();
    ASSERT_NE(tile->panel(), nullptr) << "the overlay is there, still transparent";
    EXPECT_EQ(tile->panel()->opacity(), 0);
    tile->onExit();

    EXPECT_EQ(tile->panel(), nullptr) << "an unshown panel goes at once";
    // Twice the delay, so a show timer left running would have fired by now.
    QTest::qWait(2 * static_cast<int>(IconTile::showDelay.count()));
    EXPECT_FALSE(tile->panelVisible());
    EXPECT_EQ(tile->panel(), nullptr);
}

TEST_F(IconTileTest, RestingShowsThePanelAfterTheDelayAndLeavingFadesItOut) {
    // Started before onEnter, so the measured time cannot come out shorter than the delay itself.
    QElapsedTimer sinceEnter;
    sinceEnter.start();
    tile->onEnter();
    EXPECT_FALSE(tile->panelVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->panelVisible(); }, waitLimitMs));
    EXPECT_GE(sinceEnter.elapsed(), IconTile::showDelay.count());
    // The panel counts as visible from the end of the delay; full opacity comes later, at the end
    // of the fade.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->panel()->opacity() == 1.0; }, waitLimitMs));

    QElapsedTimer sinceExit;
    sinceExit.start();
    tile->onExit();
    // Visibility ends at once, but the panel object lives on until the fade is over.
    EXPECT_FALSE(tile->panelVisible());
    EXPECT_NE(tile->panel(), nullptr) << "still fading out";
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->panel() == nullptr; }, waitLimitMs));
    EXPECT_GE(sinceExit.elapsed(), IconTile::hideDelay.count());
}

TEST_F(IconTileTest, ReenteringDuringTheFadeOutKeepsThePanelAndFadesItInAgain) {
    tile->onEnter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->panelVisible(); }, waitLimitMs));
    // Kept to show that the same panel comes back, not a new one in its place.
    SensorDetailPanel* shown = tile->panel();
    tile->onExit();
    tile->onEnter();

    EXPECT_FALSE(tile->panelVisible()) << "a new delay starts";
    // Long enough for the removal begun by onExit to have happened if re-entering had not stopped
    // it.
    QTest::qWait(2 * static_cast<int>(IconTile::hideDelay.count()));
    EXPECT_EQ(tile->panel(), shown) << "the removal was cancelled";
    EXPECT_TRUE(QTest::qWaitFor([&] { return tile->panelVisible(); }, waitLimitMs));
}

TEST_F(IconTileTest, TouchDoesNotOpenThePanel) {
    const QPointingDevice touch("touch", 7, QInputDevice::DeviceType::TouchScreen,
                                QPointingDevice::PointerType::Finger,
                                QInputDevice::Capability::Position, 1, 0);
    QEnterEvent byTouch(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), &touch);
    QCoreApplication::sendEvent(tile, &byTouch);
    EXPECT_EQ(tile->panel(), nullptr);

    // Without a device argument the event takes the primary pointing device, which here stands for
    // the mouse.
    QEnterEvent byMouse(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(tile, &byMouse);
    EXPECT_NE(tile->panel(), nullptr);
}

TEST_F(IconTileTest, RemovingTheTileWhileItsPanelIsPendingEndsBoth) {
    tile->onEnter();
    delete tile;
    QTest::qWait(2 * static_cast<int>(IconTile::showDelay.count()));
    // Searched for under the window, as the tile can no longer be asked. The wait before it gives
    // a leftover timer time to open a panel.
    EXPECT_TRUE(models.window.findChildren<SensorDetailPanel*>().isEmpty());
}

TEST_F(IconTileWithoutMotionTest, ThePanelShowsAndHidesAtOnce) {
    tile->onEnter();
    EXPECT_TRUE(tile->panelVisible());
    ASSERT_NE(tile->panel(), nullptr);
    EXPECT_EQ(tile->panel()->opacity(), 1.0);

    tile->onExit();
    EXPECT_EQ(tile->panel(), nullptr);
}

TEST_F(IconTileWithoutMotionTest, ATileLowInTheWindowOpensItsPanelUpwards) {
    // The window is 800 high: 55 % is 440.
    const struct {
        // A top of 420 is still above 440 and yet opens upwards, so the tile's top edge alone does
        // not decide; 390 stays on the downward side.
        int top;
        bool upwards;
    } cases[] = {{100, false}, {390, false}, {420, true}, {700, true}};
    for (const auto& testCase : cases) {
        tile->move(8, testCase.top);
        tile->onEnter();
        ASSERT_NE(tile->panel(), nullptr);
        EXPECT_EQ(tile->anchorBottom(), testCase.upwards) << testCase.top;
        // cardRect() is in the panel's coordinates; adding the panel's position gives the
        // window's, which the tile's position uses too.
        const QRect card = tile->panel()->cardRect().translated(tile->panel()->pos());
        EXPECT_EQ(card.left(), 8 + IconTile::size + IconTile::panelGap);
        if (testCase.upwards) {
            // QRect's bottom is the last row inside, hence the -1: card and tile end on the same
            // pixel row.
            EXPECT_EQ(card.bottom(), testCase.top + IconTile::size - 1) << testCase.top;
        } else {
            EXPECT_EQ(card.top(), testCase.top) << testCase.top;
        }
        // Closes the panel, so the next case opens a new one for the new position.
        tile->onExit();
    }
}

// Nine rows do not fit beside a tile in a low window: the card ends at the window's margin on
// the side it grows to, and its rows scroll there under the wheel.
TEST_F(IconTileWithoutMotionTest, APanelTallerThanTheRoomBesideItsTileScrollsItsRows) {
    models.window.resize(400, 300);
    const struct {
        // The same 55 % is 165 in this window, and again a tile whose top is a little above it, at
        // 150, opens upwards.
        int top;
        bool upwards;
    } cases[] = {{120, false}, {150, true}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.top);
        tile->move(8, testCase.top);
        tile->onEnter();
        SensorDetailPanel* panel = tile->panel();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(tile->anchorBottom(), testCase.upwards);
        const QRect card = panel->cardRect().translated(panel->pos());
        if (testCase.upwards) {
            EXPECT_EQ(card.bottom(), testCase.top + IconTile::size - 1);
            // Growing upwards, the card keeps its bottom at the tile and is cut off at the top
            // margin; growing downwards, the reverse.
            EXPECT_EQ(card.top(), IconTile::windowMargin);
        } else {
            EXPECT_EQ(card.top(), testCase.top);
            EXPECT_EQ(card.bottom(), 300 - IconTile::windowMargin - 1);
        }
        // With nothing to scroll, the wheel checks below would prove nothing.
        ASSERT_GT(panel->maximumScroll(), 0.0);
        EXPECT_EQ(panel->scroll(), 0.0);

        const QPointF inside = QRectF(panel->cardRect()).center();
        // An angle of -120 is one notch of a common wheel towards the user, which moves on to
        // later rows.
        QWheelEvent notch(inside, panel->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(panel, &notch);
        EXPECT_GT(panel->scroll(), 0.0);
        // Many more notches than the rows need, so that the scroll runs into its end and has to
        // stop there.
        for (int i = 0; i < 20; ++i) {
            QWheelEvent more(inside, panel->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(panel, &more);
        }
        EXPECT_EQ(panel->scroll(), panel->maximumScroll()) << "no further than the last row";
        tile->onExit();
    }
}

// The pointer goes from the tile onto the shown panel to read or scroll it, and back; leaving
// both closes it. A panel not shown yet lets the pointer through.
TEST_F(IconTileTest, ThePointerMayRestOnTheShownPanelAndLeavingBothClosesIt) {
    // Back to the screen's corner afterwards, where tests expect the pointer.
    const struct PointerBack {
        // Being a destructor, this also runs when an assertion leaves the test early, and while
        // the fixture's window still exists.
        ~PointerBack() {
            QCursor::setPos(0, 0);
            QCoreApplication::processEvents();
        }
    } back;
    // The pointer enters the window, then moves through the window system, which tells widgets
    // it entered and left them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&models.window));
    QTest::mouseMove(&models.window, QPoint(30, 120));
    QWindow& window = *models.window.windowHandle();
    ASSERT_NE(tile->panel(), nullptr);
    // Taken while the first panel exists and used for the second as well; the tile does not move
    // in between.
    const QRect card = tile->panel()->cardRect().translated(tile->panel()->pos());
    QTest::mouseMove(&window, card.center());
    // Gives the leave event time to arrive.
    QTest::qWait(10);
    EXPECT_EQ(tile->panel(), nullptr) << "moving on before the panel showed closes it";

    QTest::mouseMove(&window, QPoint(30, 122));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->panelVisible(); }, waitLimitMs));
    // Across the gap, which belongs to the panel, onto the card.
    QTest::mouseMove(&window, QPoint(card.left() - 4, 130));
    QTest::mouseMove(&window, card.center());
    // Had leaving the tile started a hide that the panel did not stop, it would be over by now.
    QTest::qWait(2 * static_cast<int>(IconTile::hideDelay.count()));
    EXPECT_TRUE(tile->panelVisible());
    QTest::mouseMove(&window, QPoint(30, 124));
    QTest::qWait(2 * static_cast<int>(IconTile::hideDelay.count()));
    EXPECT_TRUE(tile->panelVisible()) << "back on the tile";

    // Still inside the window but below both tile and card, so neither holds the panel open any
    // longer.
    QTest::mouseMove(&window, QPoint(card.center().x(), 600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->panel() == nullptr; }, waitLimitMs));
    EXPECT_FALSE(tile->panelVisible());
}

TEST_F(IconTileWithoutMotionTest, TheAccessibleNameFollowsTheLanguage) {
    // Only the end is compared: state, battery and signal strength. What stands before them is
    // left open.
    EXPECT_TRUE(tile->accessibleName().endsWith(QStringLiteral(" · 采集中 · 85% · -61 dBm")))
        << tile->accessibleName().toStdString();
    models.locale->setEnglish(true);
    // No settling after the switch: the name has to be in the new language at once.
    EXPECT_TRUE(tile->accessibleName().endsWith(QStringLiteral(" · Live · 85% · -61 dBm")))
        << tile->accessibleName().toStdString();
}

// The tile shows no value: a stream of readings repaints nothing of it, a lost connection does.
TEST_F(IconTileWithoutMotionTest, OnlyWhatTheTileShowsRepaintsIt) {
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            // False lets the event go on to the tile, so counting does not change what it does.
            return false;
        }
    } count;
    // Paints from building and showing the tile finish here, before the filter starts to count.
    models.settle();
    QTest::qWait(20);
    tile->installEventFilter(&count);
    for (int raw = 100; raw < 110; ++raw) {
        sensor.measure(0, raw);
        models.settle(100ms);
    }
    // Paint events are delivered later, so a repaint asked for by the last reading gets time to
    // arrive before the count is read.
    QTest::qWait(20);
    EXPECT_EQ(count.paints, 0);

    sensor.link().reportConnection(false);
    models.settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return count.paints > 0; }, waitLimitMs));
    // The counter is a local and goes before the fixture's tile does.
    tile->removeEventFilter(&count);
}

}  // namespace
}  // namespace quorvel
