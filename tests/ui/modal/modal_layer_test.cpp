/*
 * Exercises the layer that menus, sheets and dialogs open in, using the real features rather than
 * a dummy panel. The openers table lets one test body run over many of them, and the fixture
 * supplies a window with something behind the layer to protect. Together the tests cover keyboard
 * containment, stacking, the ways to close, dragging, placement, scrolling and dimming. A test
 * closes its layer before opening the next one, because openLayers().front() is taken to be the
 * layer just opened.
 */
#include "ui/modal/modal_layer.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <functional>

#include "tests/support/sheet_test_bench.h"
#include "ui/controls/icon_button.h"
#include "ui/features/add_sensor/add_sensor_menu.h"
#include "ui/features/add_sensor/add_sensor_sheet.h"
#include "ui/features/add_sensor/virtual_sensor_sheet.h"
#include "ui/features/guide/guide_dialog.h"
#include "ui/features/records/record_sheet.h"
#include "ui/features/records/timed_record_dialog.h"
#include "ui/features/settings/settings_sheet.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// Pairs a way to open a layer with a name for failure messages. The function receives the widget
// the layer is opened from, which is also where focus should return.
struct Opener {
    const char* name;
    std::function<void(QWidget&)> open;
};

// Later tests pick entries by index, for example 3 for settings and 4 for records, so new entries
// belong at the end.
const Opener openers[] = {
    {"menu", [](QWidget& from) { AddSensorMenu::open(from, [](AddSensorChoice) {}); }},
    {"bluetooth", [](QWidget& from) { AddSensorSheet::open(from); }},
    {"virtual", [](QWidget& from) { VirtualSensorSheet::open(from); }},
    {"settings", [](QWidget& from) { SettingsSheet::open(from, [] {}); }},
    {"records", [](QWidget& from) { RecordSheet::open(from); }},
    {"guide", [](QWidget& from) { showGuideDialog(from); }},
    {"timed recording", [](QWidget& from) { TimedRecordDialog::open(from); }},
};

// A window with a focusable button and an F11 shortcut behind the layers, like the dashboard's
// rail and its fullscreen key.
class ModalLayerTest : public SheetTestBench {
protected:
    ModalLayerTest() {
        rail = new QPushButton("rail", &window);
        rail->setFocusPolicy(Qt::StrongFocus);
        rail->show();
        auto* fullscreenKey = new QShortcut(QKeySequence(Qt::Key_F11), &window);
        QObject::connect(fullscreenKey, &QShortcut::activated, [this] { ++shortcutFired; });
        window.activateWindow();
        // Qt gives keyboard focus only within an active window, so the focus request below has to
        // wait for activation. EXPECT is used because the ASSERT macros return from the function,
        // which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        rail->setFocus(Qt::OtherFocusReason);
    }

    // Sends the key to the focused widget, as a real keyboard would, and to the window if nothing
    // has focus. Aiming at a fixed widget would bypass the focus handling under test.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
    }

    // Owned by the window through Qt's parent relation, so the fixture does not delete it.
    QPushButton* rail;
    int shortcutFired = 0;
};

TEST_F(ModalLayerTest, TheKeyboardCannotReachBehindAnOpenLayerAndFocusReturnsOnClose) {
    press(Qt::Key_F11);
    // Without this baseline, a shortcut that never worked would make the later checks for an
    // unchanged counter pass.
    ASSERT_EQ(shortcutFired, 1) << "the shortcut works while no layer is open";
    // One row, so that the record sheet has several controls.
    SnapshotEntry reading;
    reading.sensorId = "m";
    recorder.addSnapshot({std::chrono::system_clock::now(), {reading}});

    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.name);
        opener.open(*rail);
        settle(1s);
        // A found device gives the Bluetooth sheet a second control.
        bluetooth.discover("AA:01", "电压表", -58);
        QApplication::processEvents();
        ASSERT_EQ(openLayers().size(), 1);
        ModalLayer& layer = *openLayers().front();

        QSet<QWidget*> visited;
        // Fifteen steps forward and fifteen back give focus a chance to leave at either end of the
        // tab order.
        for (int i = 0; i < 30; ++i) {
            press(i < 15 ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(layer.isAncestorOf(focus)) << focus->metaObject()->className();
            visited.insert(focus);
        }
        // Focus stuck on a single control would satisfy the containment check above, so real
        // movement is required too.
        EXPECT_GE(visited.size(), 2) << "Tab moves between the layer's own controls";

        press(Qt::Key_F11);
        EXPECT_EQ(shortcutFired, 1);
        // Focus can also be moved by code, not just by Tab, and the layer must pull it back from
        // there as well.
        rail->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(layer.isAncestorOf(QApplication::focusWidget()));

        press(Qt::Key_Escape);
        EXPECT_TRUE(openLayers().isEmpty());
        // Focus must be back as soon as Escape has been handled, before any further events are
        // processed.
        EXPECT_EQ(QApplication::focusWidget(), rail);
        QApplication::processEvents();
    }
    // The count goes from 1 to exactly 2, so the shortcut works again and no press made behind a
    // layer was delivered late.
    press(Qt::Key_F11);
    EXPECT_EQ(shortcutFired, 2);
}

TEST_F(ModalLayerTest, ALayerOverALayerHoldsTheKeyboardUntilItCloses) {
    RecordSheet& sheet = RecordSheet::open(*rail);
    AddSensorMenu::open(sheet, [](AddSensorChoice) {});
    ASSERT_EQ(openLayers().size(), 2);
    // The list runs from the oldest layer to the newest, so the menu is at the back.
    ModalLayer& top = *openLayers().back();
    for (int i = 0; i < 8; ++i) {
        press(Qt::Key_Tab);
        EXPECT_TRUE(top.isAncestorOf(QApplication::focusWidget()));
    }
    // One Escape closes only the top layer. The record sheet below must survive it and then react
    // to the next one.
    press(Qt::Key_Escape);
    ASSERT_EQ(openLayers().size(), 1);
    EXPECT_EQ(openLayers().front(), ModalLayer::of(sheet));
    press(Qt::Key_Escape);
    EXPECT_TRUE(openLayers().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), rail);
}

TEST_F(ModalLayerTest, TheCloseButtonTheBarrierAndEscapeCloseButAClickOnThePanelDoesNot) {
    for (int way = 0; way < 3; ++way) {
        SettingsSheet& sheet = SettingsSheet::open(*rail, [] {});
        ModalLayer& layer = *ModalLayer::of(sheet);
        int closed = 0;
        QObject::connect(&layer, &ModalLayer::closed, [&closed] { ++closed; });
        // Qt hands a mouse event that a widget does not accept on to its parent, so a click on the
        // panel could otherwise reach the barrier and close the layer.
        QTest::mouseClick(&layer.panel(), Qt::LeftButton, {}, QPoint(20, 20));
        ASSERT_EQ(closed, 0);
        if (way == 0) {
            QTest::mouseClick(sheet.findChild<IconButton*>("sheetClose"), Qt::LeftButton);
        } else if (way == 1) {
            // A point in the layer's top left corner is clear of the panel, so the click lands on
            // the barrier.
            QTest::mouseClick(&layer, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            press(Qt::Key_Escape);
        }
        // Exactly one signal is expected, since announcing the same close twice would run a
        // listener's work twice.
        EXPECT_EQ(closed, 1) << way;
        EXPECT_TRUE(openLayers().isEmpty());
        QApplication::processEvents();
    }
}

TEST_F(ModalLayerTest, ASheetDraggedDownByItsTopEdgeClosesOrReturns) {
    for (const int distance : {40, 300}) {
        SettingsSheet& sheet = SettingsSheet::open(*rail, [] {});
        ModalLayer& layer = *ModalLayer::of(sheet);
        QWidget& panel = layer.panel();
        const int top = panel.y();
        // The drag starts in the middle of the panel, 12 pixels below its top edge, where the
        // sheet can be gripped.
        const QPoint grip(panel.width() / 2, 12);
        QTest::mousePress(&panel, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&panel, grip + QPoint(0, distance));
        EXPECT_EQ(panel.y(), top + distance);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, grip + QPoint(0, distance));
        // The limit is a third of the panel's height: a panel 600 high would return after 40 and
        // close after 300. The height is read after the release, so closing must not destroy the
        // panel at once.
        const bool closes = distance > panel.height() / 3;
        EXPECT_EQ(openLayers().isEmpty(), closes) << distance;
        if (!closes) {
            EXPECT_EQ(panel.y(), top);
            // The sheet that sprang back is still open and would get in the way of the next round.
            layer.close();
        }
        QApplication::processEvents();
    }
}

TEST_F(ModalLayerTest, SheetsSitAtTheBottomWithinTheirWidthAndDialogsInTheMiddle) {
    struct Case {
        std::size_t opener;
        QSize window;
        int width;
        bool bottom;
    };
    // Settings and records appear in a second, small window to show the limits: the sheet may fill
    // all 480 pixels, while the dialog keeps 20 on both sides and gets 440.
    const Case cases[] = {
        {0, {1280, 720}, 420, true}, {1, {1280, 720}, 520, true}, {2, {1280, 720}, 420, true},
        {3, {1280, 720}, 480, true}, {3, {480, 408}, 480, true},  {4, {1280, 720}, 940, false},
        {4, {480, 408}, 440, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(openers[test.opener].name) + " " +
                     std::to_string(test.window.width()));
        window.resize(test.window);
        openers[test.opener].open(*rail);
        ModalLayer& layer = *openLayers().front();
        QApplication::processEvents();
        const QRect panel = layer.panel().geometry();
        EXPECT_EQ(layer.geometry(), window.rect());
        EXPECT_EQ(panel.width(), test.width);
        EXPECT_EQ(panel.center().x(), window.rect().center().x());
        if (test.bottom) {
            // QRect::bottom() is the last row inside the rectangle, so a panel touching the
            // window's edge ends at height minus 1.
            EXPECT_EQ(panel.bottom(), window.height() - 1);
            EXPECT_GE(panel.top(), ModalLayer::sheetTopGap);
        } else {
            // 940 x 620 where there is room, else 20 from the sides and 64 less than the height.
            EXPECT_EQ(panel.height(), std::min(620, test.window.height() - 64));
            EXPECT_EQ(panel.center().y(), window.rect().center().y());
        }
        layer.close();
        QApplication::processEvents();
    }
}

TEST_F(ModalLayerTest, ASheetTooTallForTheWindowScrolls) {
    window.resize(480, 408);
    SettingsSheet& sheet = SettingsSheet::open(*rail, [] {});
    QApplication::processEvents();
    ModalLayer& layer = *ModalLayer::of(sheet);
    EXPECT_EQ(layer.panel().height(), 408 - ModalLayer::sheetTopGap);
    auto* scroller = layer.findChild<QScrollArea*>("modalScroller");
    ASSERT_NE(scroller, nullptr);
    // A maximum above zero means that the content is taller than its viewport, so the part cut off
    // can be scrolled to.
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
}

TEST_F(ModalLayerTest, TheBarrierDimsByBrightnessAndTheRecordSheetAlwaysLightly) {
    struct Case {
        ThemeMode mode;
        std::size_t opener;
        double strength;
    };
    // The last case is the exception: in dark mode the record sheet still dims by 0.35 and not by
    // 0.55.
    const Case cases[] = {
        {ThemeMode::light, 3, 0.35},
        {ThemeMode::dark, 3, 0.55},
        {ThemeMode::dark, 4, 0.35},
    };
    for (const Case& test : cases) {
        theme->setMode(test.mode);
        window.setAutoFillBackground(true);
        // Taken after the mode change, so that the reference already has the new theme's
        // background. The pixel sits near the corner, away from the panel.
        const QColor behind = window.grab().toImage().pixelColor(3, 3);
        openers[test.opener].open(*rail);
        QApplication::processEvents();
        const QColor dimmed = window.grab().toImage().pixelColor(3, 3);
        // Dimming scales the channel towards black, so a value of 200 at strength 0.35 becomes
        // 130. The tolerance of 2 absorbs rounding during blending.
        EXPECT_NEAR(dimmed.red(), behind.red() * (1 - test.strength), 2.0);
        EXPECT_NEAR(dimmed.blue(), behind.blue() * (1 - test.strength), 2.0);
        openLayers().front()->close();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace quorvel
