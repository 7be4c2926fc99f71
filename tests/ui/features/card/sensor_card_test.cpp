/*
 * Drives whole sensor cards on a test bench and checks what they show, say, send and repaint.
 * Readings and answers enter through a scripted or simulated sensor, pass through its controller
 * to the card, and are read back from the card's body, menus, accessible name or snack bar. Sensor
 * time is a virtual clock that tests advance by hand, while painting needs real waiting. Work is
 * usually settled before a check, because cards refresh by frame and actions finish later.
 * Changing the mode, or gaining a channel, can replace the body, so tests fetch it again after
 * such a step.
 */
#include "ui/features/card/sensor_card.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "domain/protocol/command_codec.h"
#include "tests/support/accessibility.h"
#include "tests/ui/features/card/card_test_bench.h"
#include "ui/features/card/analog_body.h"
#include "ui/features/card/analog_gauge.h"
#include "ui/features/card/digital_body.h"
#include "ui/features/card/hybrid_body.h"
#include "ui/features/card/mode_button.h"
#include "ui/features/card/mode_switch.h"
#include "ui/features/card/trend_body.h"
#include "ui/features/rail/icon_tile.h"
#include "ui/features/rail/sensor_detail_panel.h"
#include "ui/logic/frame_scheduler.h"
#include "ui/shell/paced_accessible_name.h"
#include "ui/shell/painting.h"
#include "ui/widgets/meter_glyph.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::CardTestBench;
using testing::voltmeterInfo;

// Separators become "|", so one list comparison covers the order, the texts and the grouping of a
// menu.
QStringList entryTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return texts;
}

// Looks an entry up by the action's data, not its text, so it works in both languages. The result
// is null when the menu has no such entry, which one test uses to prove that an entry is absent.
QAction* entry(const QMenu& menu, const QString& value) {
    for (QAction* action : menu.actions()) {
        if (action->data().toString() == value) {
            return action;
        }
    }
    return nullptr;
}

// The message of the snack bar on screen, if any; the ones it replaced are hidden.
QString snackBarText(const QWidget& window) {
    for (const QLabel* label :
         window.findChildren<QLabel*>(QStringLiteral("compactSnackBarText"))) {
        // A widget counts as visible only while its ancestors are shown too, so the window must be
        // on screen before a message can be found.
        if (label->parentWidget()->isVisible()) {
            return label->text();
        }
    }
    return {};
}

// Whether some pixel of the widget is exactly `colour` (0xAARRGGBB).
bool paints(QWidget& widget, std::uint32_t colour) {
    // The widget is rendered off screen, so it need not be uncovered. The match is exact: an
    // antialiased edge blended with its background doesn't count, and at least one fully covered
    // pixel is needed.
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

// Gives each test a fresh bench and a way to put cards on its root widget. The cards are children
// of that root and are destroyed with it, unless a test deletes one earlier.
class SensorCardTest : public ::testing::Test {
protected:
    // Creates and shows a card at (20, 20) and settles before returning, so its first layout and
    // refresh are done. A second call puts another card at the same place; tests that look at
    // painting move it aside. The returned reference is valid until the card is deleted.
    SensorCard& cardFor(std::shared_ptr<SensorController> sensor, QSize size = {400, 300}) {
        auto* card = new SensorCard(
            std::move(sensor), [this] { ++removals; }, &bench.root);
        card->setGeometry(QRect(QPoint(20, 20), size));
        card->show();
        bench.root.show();
        bench.settle();
        return *card;
    }

    CardTestBench bench;
    // Counts calls of the remove callback. The callback doesn't delete the card, so a test can go
    // on using it after choosing Remove.
    int removals = 0;
};

// A card is compact below 330 wide or below 250 high, and the switch becomes a menu button below
// 424 wide or on a compact card. So 600 x 249 is compact for its height alone, while 423 x 300 is
// a normal card with the compact switch.
TEST_F(SensorCardTest, SizeClassAndModeSwitchFormFollowTheCardsSize) {
    struct Case {
        QSize size;
        bool compact;
        bool compactSwitch;
    };
    const Case cases[] = {
        {{320, 400}, true, true},  {{340, 240}, true, true},   {{340, 260}, false, true},
        {{400, 260}, false, true}, {{440, 260}, false, false}, {{330, 250}, false, true},
        {{329, 300}, true, true},  {{424, 250}, false, false}, {{423, 300}, false, true},
        {{600, 249}, true, true},
    };
    // One card goes through all the sizes, so growing back from compact is tested as well as
    // shrinking into it.
    SensorCard& card = cardFor(bench.demoSensor());
    for (const Case& c : cases) {
        card.resize(c.size);
        bench.settle();
        SCOPED_TRACE(::testing::PrintToString(c.size.width()) + "x" +
                     ::testing::PrintToString(c.size.height()));
        EXPECT_EQ(card.compact(), c.compact);
        EXPECT_EQ(card.modeSwitch().compact(), c.compactSwitch);
        // Exactly one form of the switch may be visible: the menu button, or the row of mode
        // buttons.
        EXPECT_EQ(card.modeSwitch().menuButton().isVisible(), c.compactSwitch);
        EXPECT_EQ(card.modeSwitch().button(DisplayMode::analog).isVisible(), !c.compactSwitch);
        const auto* digital = dynamic_cast<const DigitalBody*>(&card.body());
        ASSERT_NE(digital, nullptr);
        EXPECT_EQ(digital->readout().compact, c.compact);
    }
}

TEST_F(SensorCardTest, TheNameShowsCutToItsRoomAtEverySize) {
    // From narrower than the canvas's smallest cell (270 × 196) across the size-class and
    // mode-switch boundaries.
    const std::vector<int> widths = {170, 209, 210, 270, 329, 330, 379, 380, 423, 424, 600};
    SensorCard& card = cardFor(bench.demoSensor());
    // The name as shown at 400 x 300 is the reference that later sizes are compared with.
    const QString name = card.shownName();
    for (const int height : {196, 300}) {
        for (const int width : widths) {
            card.resize(width, height);
            bench.settle();
            SCOPED_TRACE(::testing::PrintToString(width) + "x" + ::testing::PrintToString(height));
            const QString shown = card.shownName();
            // Two characters are the least a cut name may keep: its first character and the
            // ellipsis, U+2026.
            ASSERT_GE(shown.size(), 2);
            EXPECT_EQ(shown.front(), name.front());
            EXPECT_TRUE(shown == name || shown.endsWith(QChar(0x2026))) << shown.toStdString();
            if (width >= 270) {
                EXPECT_TRUE(card.findChild<MeterGlyph*>()->isVisible());
            }
        }
    }
}

// Focus is first given with a reason other than the keyboard and must leave no ring; a Tab press
// then moves it to the next button, which must have one. The card is 440 wide because the separate
// mode buttons are hidden below 424.
TEST_F(SensorCardTest, AFocusRingMarksOnlyFocusTheKeyboardMoved) {
    SensorCard& card = cardFor(bench.demoSensor(), {440, 300});
    const QColor accent = qColor(appPalette(bench.root).accentPrimary);
    const auto ringShown = [&](QWidget& widget) {
        const QImage image = widget.grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The differences of the three channels are added and must stay below 24, which
                // lets slightly blended accent pixels count. A pixel off by 7 in each channel
                // gives 21 and matches; one off by 8 gives 24 and doesn't.
                if (std::abs(pixel.red() - accent.red()) +
                        std::abs(pixel.green() - accent.green()) +
                        std::abs(pixel.blue() - accent.blue()) <
                    24) {
                    return true;
                }
            }
        }
        return false;
    };
    QWidget& first = card.modeSwitch().button(DisplayMode::digital);
    // Without an active window no widget has the keyboard focus, and both hasFocus checks would
    // fail.
    bench.root.activateWindow();
    first.setFocus(Qt::ActiveWindowFocusReason);
    bench.settle();
    ASSERT_TRUE(first.hasFocus());
    EXPECT_FALSE(ringShown(first));

    QTest::keyClick(&first, Qt::Key_Tab);
    bench.settle();
    QWidget& next = card.modeSwitch().button(DisplayMode::analog);
    ASSERT_TRUE(next.hasFocus());
    EXPECT_TRUE(ringShown(next));
}

// The simulated sensor answers requests by itself, so pausing needs no scripted reply. The menu is
// opened again after each change, because its texts are checked against the state and language at
// the moment of opening.
TEST_F(SensorCardTest, MenuEntriesFollowTheSensorsStateWhenTheMenuOpens) {
    bench.setEnglish(true);
    SensorCard& card = cardFor(bench.demoSensor());

    QMenu* menu = card.openMenu();
    EXPECT_EQ(entryTexts(*menu),
              QStringList({"Pause streaming", "Zero", "Identify", "|", "Remove"}));
    for (QAction* action : menu->actions()) {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        if (!action->isSeparator()) {
            EXPECT_EQ(menu->actionGeometry(action).height(), SensorCard::menuRowHeight);
        }
    }
    menu->close();

    // The same "stream" command pauses or resumes depending on the sensor's current state, as the
    // entry's changed text shows.
    card.handleMenu(QStringLiteral("stream"));
    bench.settle();
    menu = card.openMenu();
    EXPECT_EQ(menu->actions().front()->text(), "Resume streaming");
    menu->close();

    bench.setEnglish(false);
    menu = card.openMenu();
    EXPECT_EQ(entryTexts(*menu), QStringList({"继续上报", "校零", "闪烁定位", "|", "移除"}));
    menu->close();
}

// The channel carries the primary flag but not the zeroable one, so Zero is disabled while
// Identify stays usable. As the sensor was started without streaming, the first entry offers to
// resume.
TEST_F(SensorCardTest, ZeroIsOfferedOnlyForAChannelThatCanBeZeroed) {
    bench.setEnglish(true);
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(ChannelDescriptor::flagPrimary), false);
    SensorCard& card = cardFor(sensor.controller());
    QMenu* menu = card.openMenu();
    EXPECT_EQ(menu->actions().front()->text(), "Resume streaming");
    EXPECT_FALSE(entry(*menu, "zero")->isEnabled());
    EXPECT_TRUE(entry(*menu, "identify")->isEnabled());
    menu->close();
}

// The scripted sensor is never started here, so it hasn't described a channel. The analog mode is
// accepted, yet the digital body stands in because a gauge has no range to draw.
TEST_F(SensorCardTest, WithoutAChannelOnlyRemoveActsAndTheDigitalBodyShowsVoltage) {
    bench.setEnglish(true);
    ScriptedSensor& sensor = bench.scriptedSensor();
    SensorCard& card = cardFor(sensor.controller());
    card.setMode(DisplayMode::analog);
    bench.settle();

    EXPECT_FALSE(card.descriptor());
    ASSERT_NE(dynamic_cast<const DigitalBody*>(&card.body()), nullptr);
    const auto& readout = dynamic_cast<const DigitalBody&>(card.body()).readout();
    EXPECT_EQ(readout.valueText, "--");
    EXPECT_EQ(readout.unit, "");
    EXPECT_EQ(readout.statusLine, "Connecting");
    EXPECT_EQ(readout.sensorColor, qColor(bench.activeTheme.palette().accentPrimary));

    QMenu* menu = card.openMenu();
    for (const char* value : {"stream", "zero", "identify"}) {
        EXPECT_FALSE(entry(*menu, value)->isEnabled()) << value;
    }
    // handleMenu is called directly and so bypasses the disabled entry. The card itself must
    // refuse the action, which shows as an unchanged number of writes on the link.
    const std::size_t writes = sensor.link().writes().size();
    card.handleMenu(QStringLiteral("identify"));
    EXPECT_EQ(sensor.link().writes().size(), writes);

    QAction* remove = entry(*menu, "remove");
    ASSERT_TRUE(remove->isEnabled());
    // Remove must work even before a channel is known, or a sensor that never connects could not
    // be taken off the canvas.
    remove->trigger();
    bench.settle();
    EXPECT_EQ(removals, 1);
}

// No reading is sent, so the gauge must take its inputs from the description alone. The raw
// maximum of 2000 with two decimals becomes 20.0, and the needle's value is the range's minimum of
// 0.
TEST_F(SensorCardTest, BeforeTheFirstReadingTheNeedleRestsAtTheStartOfTheRange) {
    bench.setEnglish(true);
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(ChannelDescriptor::flagZeroable), false);
    SensorCard& card = cardFor(sensor.controller());
    ASSERT_TRUE(card.descriptor());
    EXPECT_EQ(card.descriptor()->channel, 0);
    card.setMode(DisplayMode::analog);
    bench.settle();
    const auto* analog = dynamic_cast<const AnalogBody*>(&card.body());
    ASSERT_NE(analog, nullptr);
    EXPECT_EQ(analog->gauge().inputs().value, 0.0) << "the needle rests at the start";
    EXPECT_EQ(analog->gauge().inputs().max, 20.0);
    EXPECT_EQ(analog->gauge().inputs().unit, "V");
}

TEST_F(SensorCardTest, ARepeatedChoiceWhileAnActionRunsIsIgnored) {
    bench.setEnglish(true);
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(ChannelDescriptor::flagZeroable), true);
    SensorCard& card = cardFor(sensor.controller());
    // Start-up has already written to the link, so later counts are compared with this number
    // rather than with zero.
    const std::size_t writes = sensor.link().writes().size();

    // Both calls come before any answer. The first marks the card busy and the second must be
    // dropped; otherwise a second request would go out.
    card.handleMenu(QStringLiteral("stream"));
    card.handleMenu(QStringLiteral("stream"));
    bench.settle();
    EXPECT_TRUE(card.busy());
    EXPECT_EQ(sensor.link().writes().size(), writes + 1) << "one stop request";
    EXPECT_EQ(snackBarText(bench.root), "");

    // The sensor's answer ends the action: the busy state clears, and the message that was held
    // back until now appears.
    bench.reply(sensor, MessageType::setStream, CardTestBench::streamAnswer(false));
    EXPECT_FALSE(card.busy());
    EXPECT_EQ(snackBarText(bench.root), "Streaming paused");

    card.handleMenu(QStringLiteral("stream"));
    bench.settle();
    EXPECT_EQ(sensor.link().writes().size(), writes + 2) << "usable again once finished";
}

// Each pass covers a success and a failure: identify is answered, while zero gets no answer and
// fails once 3 s have passed on the virtual clock. The failure message is the translated prefix
// followed by the controller's own error text.
TEST_F(SensorCardTest, ActionsReportTheirOutcomeInTheInterfaceLanguage) {
    struct Case {
        bool english;
        const char* blinking;
        const char* failedPrefix;
    };
    for (const Case& c : {Case{false, "已让传感器闪烁", "操作失败："},
                          Case{true, "Sensor is blinking", "Operation failed: "}}) {
        bench.setEnglish(c.english);
        ScriptedSensor& sensor = bench.scriptedSensor();
        bench.start(sensor, voltmeterInfo(ChannelDescriptor::flagZeroable), true);
        SensorCard& card = cardFor(sensor.controller());

        card.handleMenu(QStringLiteral("identify"));
        bench.settle();
        bench.reply(sensor, MessageType::identify, CommandCodec::encodeIdentifyResult());
        EXPECT_EQ(snackBarText(bench.root), QString::fromUtf8(c.blinking));

        card.handleMenu(QStringLiteral("zero"));
        bench.loop.advance(3s);
        bench.settle();
        // This must be a fatal check, because the optional error is dereferenced right after it.
        ASSERT_TRUE(sensor.controller()->lastError());
        EXPECT_EQ(snackBarText(bench.root),
                  QString::fromUtf8(c.failedPrefix) +
                      QString::fromStdString(*sensor.controller()->lastError()));
        EXPECT_FALSE(card.busy());
        // The card goes before the next pass, so that the second language starts with a card and
        // sensor of its own.
        delete &card;
    }
}

TEST_F(SensorCardTest, ACardRemovedWhileItsActionRunsShowsNothing) {
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(ChannelDescriptor::flagZeroable), true);
    auto* card = &cardFor(sensor.controller());
    card->handleMenu(QStringLiteral("identify"));
    bench.settle();
    // The card is destroyed between request and answer. The answer then arrives for an action
    // whose card no longer exists, and handling it must not touch the card or show a message.
    delete card;
    bench.reply(sensor, MessageType::identify, CommandCodec::encodeIdentifyResult());
    EXPECT_EQ(snackBarText(bench.root), "");
}

// As on the dashboard: removing disposes the sensor, and the canvas hides the card at once but
// deletes it only later, after the sensor's pending request has failed.
TEST_F(SensorCardTest, ASensorRemovedWhileItsCardsActionWaitsLeavesNoMessage) {
    for (const char* action : {"identify", "stream", "zero"}) {
        SCOPED_TRACE(action);
        ScriptedSensor& sensor = bench.scriptedSensor();
        bench.start(sensor, voltmeterInfo(ChannelDescriptor::flagZeroable), true);
        const std::shared_ptr<SensorController> controller = sensor.controller();
        // Declared before the card is created so the callback can capture it by reference, and a
        // QPointer so that it turns null when the deferred deletion really happens.
        QPointer<SensorCard> card;
        card = new SensorCard(
            controller,
            [&] {
                // Disposing ends the pending request while the card object still exists, so the
                // card can't rely on its own destruction to suppress the failure message.
                controller->dispose();
                card->hide();
                card->deleteLater();
            },
            &bench.root);
        card->setGeometry(20, 20, 400, 300);
        card->show();
        bench.root.show();
        bench.settle();

        card->handleMenu(QString::fromUtf8(action));
        bench.settle();
        // Proves that the request is still waiting; otherwise the test would pass without a
        // failure to suppress.
        ASSERT_TRUE(card->busy());
        card->handleMenu(QStringLiteral("remove"));
        bench.settle();
        EXPECT_EQ(snackBarText(bench.root), "");
        // Deferred deletions are not carried out by ordinary event processing at this level, so
        // they are sent explicitly. The card has to be gone before the pass ends, because its
        // callback refers to variables of this pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(card.isNull());
    }
}

TEST_F(SensorCardTest, StatusShowsCheckOnlyWhileConnected) {
    bench.setEnglish(true);
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(ChannelDescriptor::flagZeroable), true);
    SensorCard& card = cardFor(sensor.controller());
    bench.measure(sensor, 0, 1234);
    // Holding a reference is possible because the mode doesn't change in this test: the same body
    // goes on updating the same readout.
    const auto& readout = dynamic_cast<const DigitalBody&>(card.body()).readout();
    EXPECT_EQ(readout.valueText, "12.34");
    EXPECT_EQ(readout.statusLine, "Live");

    // The request goes through the controller, not the card's menu, so the error comes from the
    // sensor's state alone. After 3 s without an answer the status reads Check.
    startWithoutWaiting(sensor.controller()->identify());
    bench.loop.advance(3s);
    bench.settle();
    EXPECT_EQ(readout.statusLine, "Check");
    EXPECT_EQ(readout.statusDotColor, qColor(bench.activeTheme.palette().danger));
    EXPECT_TRUE(card.accessibleName().contains("Check"));

    // The earlier error is still the last thing that went wrong, but a lost connection takes
    // precedence over it in both text and dot colour.
    sensor.link().reportConnection(false);
    bench.settle();
    EXPECT_EQ(readout.statusLine, "Disconnected");
    EXPECT_EQ(readout.statusDotColor, qColor(bench.activeTheme.palette().textMuted));
}

// The rail keeps a tile and its detail panel for the same sensor; all three follow one rule.
TEST_F(SensorCardTest, ASensorThatDropsOutWhileStreamingReadsDisconnectedOnCardTileAndPanel) {
    bench.setEnglish(true);
    const AppPalette& palette = bench.activeTheme.palette();
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(ChannelDescriptor::flagZeroable), true);
    SensorCard& card = cardFor(sensor.controller());
    auto* tile = new IconTile(sensor.controller(), &bench.root);
    tile->move(8, 400);
    tile->show();
    // Entering is called directly instead of moving a mouse. The panel is fully opaque at once
    // because animations take no time on the bench.
    tile->onEnter();
    ASSERT_NE(tile->panel(), nullptr);
    ASSERT_EQ(tile->panel()->opacity(), 1.0);
    bench.measure(sensor, 0, 1234);
    const auto& readout = dynamic_cast<const DigitalBody&>(card.body()).readout();
    ASSERT_EQ(readout.statusLine, "Live");
    ASSERT_TRUE(tile->accessibleName().contains(" · Live · "))
        << tile->accessibleName().toStdString();
    // The green status dot is the only green a tile and a panel paint.
    ASSERT_TRUE(paints(*tile, palette.success));
    // Without this check, the later expectation that the colour is absent would also hold for a
    // panel that never painted a dot.
    ASSERT_TRUE(paints(*tile->panel(), palette.success));

    sensor.link().reportConnection(false);
    bench.settle();

    EXPECT_EQ(readout.statusLine, "Disconnected");
    EXPECT_EQ(readout.statusDotColor, qColor(palette.textMuted));
    EXPECT_TRUE(card.accessibleName().endsWith(", Disconnected"))
        << card.accessibleName().toStdString();
    EXPECT_TRUE(tile->accessibleName().contains(" · Disconnected · "))
        << tile->accessibleName().toStdString();
    EXPECT_FALSE(paints(*tile, palette.success));
    // None of the three status colours may remain on the panel; the muted one must be there
    // instead.
    for (const std::uint32_t colour : {palette.success, palette.danger, palette.warning}) {
        EXPECT_FALSE(paints(*tile->panel(), colour)) << std::hex << colour;
    }
    EXPECT_TRUE(paints(*tile->panel(), palette.textMuted));
}

TEST_F(SensorCardTest, AnAbnormalReadingNamesItsCondition) {
    bench.setEnglish(true);
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(0), true);
    SensorCard& card = cardFor(sensor.controller());
    const auto& readout = dynamic_cast<const DigitalBody&>(card.body()).readout();
    struct Case {
        std::uint8_t status;
        const char* line;
        bool abnormal;
    };
    // The raw value is 2500 in all three cases, above the channel's maximum of 2000, so the status
    // byte alone decides. 0x09 still contains the bit of 0x01, yet the hardware fault is the one
    // named, and 0x04 leaves the reading normal.
    for (const Case& c : {Case{0x01, "Over range", true}, Case{0x09, "Hardware fault", true},
                          Case{0x04, "Live", false}}) {
        bench.measure(sensor, 0, 2500, c.status);
        EXPECT_EQ(readout.statusLine, c.line);
        EXPECT_EQ(readout.abnormal, c.abnormal);
    }
}

// The bench starts in Chinese. The same card is then switched to English, so names set once at
// construction and not updated would fail the second half.
TEST_F(SensorCardTest, ControlsAndTheCardAreNamedInTheInterfaceLanguage) {
    SensorCard& card = cardFor(bench.demoSensor(), {440, 300});
    EXPECT_EQ(card.moreButton().accessibleName(), "更多操作");
    EXPECT_EQ(card.modeSwitch().button(DisplayMode::digital).accessibleName(), "数字显示");
    EXPECT_EQ(card.modeSwitch().menuButton().accessibleName(), "显示模式");
    EXPECT_TRUE(card.accessibleName().startsWith("电压表"));
    EXPECT_TRUE(card.accessibleName().endsWith("采集中"));

    bench.setEnglish(true);
    bench.settle();
    EXPECT_EQ(card.moreButton().accessibleName(), "More actions");
    EXPECT_EQ(card.modeSwitch().button(DisplayMode::digital).accessibleName(), "Digital");
    EXPECT_EQ(card.modeSwitch().button(DisplayMode::analog).accessibleName(), "Analog");
    EXPECT_EQ(card.modeSwitch().button(DisplayMode::hybrid).toolTip(), "Hybrid");
    EXPECT_EQ(card.modeSwitch().button(DisplayMode::trend).accessibleName(), "Trend");
    EXPECT_EQ(card.modeSwitch().menuButton().accessibleName(), "Display mode");
    EXPECT_TRUE(card.accessibleName().startsWith("Voltmeter, "));
    // The value in the middle changes with the simulated sensor, so just its unit and the
    // separator are compared.
    EXPECT_TRUE(card.accessibleName().contains(" V, ")) << card.accessibleName().toStdString();
    EXPECT_TRUE(card.accessibleName().endsWith(", Live"));
}

// Goes through both forms of the switch on one card: buttons at 440 wide, the menu at 340. The
// menu lists the modes in their fixed order, so index 1 is analog and index 3 is trend.
TEST_F(SensorCardTest, ModeButtonsAndTheCompactMenuSwitchTheBody) {
    SensorCard& card = cardFor(bench.demoSensor(), {440, 300});
    QTest::mouseClick(&card.modeSwitch().button(DisplayMode::hybrid), Qt::LeftButton);
    bench.settle();
    EXPECT_EQ(card.mode(), DisplayMode::hybrid);
    EXPECT_NE(dynamic_cast<const HybridBody*>(&card.body()), nullptr);
    EXPECT_TRUE(card.modeSwitch().button(DisplayMode::hybrid).selected());
    EXPECT_FALSE(card.modeSwitch().button(DisplayMode::digital).selected());

    card.resize(340, 300);
    bench.settle();
    QTest::mouseClick(&card.modeSwitch().menuButton(), Qt::LeftButton);
    auto* menu = card.modeSwitch().findChild<QMenu*>("displayModeMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions().at(1)->text(), "指针显示");
    EXPECT_EQ(menu->actions().at(3)->text(), "曲线");
    menu->actions().at(1)->trigger();
    bench.settle();
    EXPECT_EQ(card.mode(), DisplayMode::analog);
    EXPECT_NE(dynamic_cast<const AnalogBody*>(&card.body()), nullptr);

    QTest::mouseClick(&card.modeSwitch().menuButton(), Qt::LeftButton);
    // The menu is looked up again after each opening, since the one used before may be gone.
    menu = card.modeSwitch().findChild<QMenu*>("displayModeMenu");
    ASSERT_NE(menu, nullptr);
    menu->actions().at(3)->trigger();
    bench.settle();
    EXPECT_EQ(card.mode(), DisplayMode::trend);
    EXPECT_NE(dynamic_cast<const TrendBody*>(&card.body()), nullptr);

    card.resize(440, 300);
    bench.settle();
    // The button was hidden when trend was chosen from the menu, so its selected state must have
    // been kept up to date meanwhile.
    EXPECT_TRUE(card.modeSwitch().button(DisplayMode::trend).selected());
    QTest::mouseClick(&card.modeSwitch().button(DisplayMode::digital), Qt::LeftButton);
    bench.settle();
    EXPECT_NE(dynamic_cast<const DigitalBody*>(&card.body()), nullptr);
}

TEST_F(SensorCardTest, AssistiveTechnologyChoosesAModeAndReadsTheChosenOneAloneAsChecked) {
    SensorCard& card = cardFor(bench.demoSensor(), {440, 300});
    // Collects every mode whose button reports itself as checked, so one comparison catches both a
    // missing mark and a second one left behind.
    const auto checkedModes = [&] {
        std::vector<DisplayMode> checked;
        for (const DisplayMode mode : displayModes) {
            if (testing::accessible(card.modeSwitch().button(mode)).state().checked != 0) {
                checked.push_back(mode);
            }
        }
        return checked;
    };
    EXPECT_EQ(checkedModes(), std::vector<DisplayMode>{DisplayMode::digital});
    // Digital comes last because the card starts in it: in this order each step is a real change
    // of mode.
    for (const DisplayMode mode :
         {DisplayMode::analog, DisplayMode::hybrid, DisplayMode::trend, DisplayMode::digital}) {
        ModeButton& button = card.modeSwitch().button(mode);
        // The radio button role tells a screen reader that the modes exclude each other, which
        // fits an action that checks one and clears the rest.
        EXPECT_EQ(testing::accessible(button).role(), QAccessible::RadioButton);
        ASSERT_TRUE(
            testing::doAccessibleAction(button, QAccessibleActionInterface::toggleAction()));
        bench.settle();
        EXPECT_EQ(card.mode(), mode);
        EXPECT_EQ(checkedModes(), std::vector<DisplayMode>{mode});
    }

    // The header's other buttons open their menus when pressed.
    ASSERT_TRUE(
        testing::doAccessibleAction(card.moreButton(), QAccessibleActionInterface::pressAction()));
    EXPECT_NE(card.findChild<QMenu*>("sensorCardMenu"), nullptr);
    card.resize(340, 300);
    bench.settle();
    ASSERT_TRUE(testing::doAccessibleAction(card.modeSwitch().menuButton(),
                                            QAccessibleActionInterface::pressAction()));
    EXPECT_NE(card.modeSwitch().findChild<QMenu*>("displayModeMenu"), nullptr);
}

TEST_F(SensorCardTest, AModeChosenOnACardComesBackOnTheNextCardForThatSensor) {
    // The bench's own theme setting.
    bench.store->writes.clear();
    // Stored by an earlier run, before the trend existed.
    bench.store->values["card.display_mode.%41%41%3A%42%42%3A%43%43%3A00%3A00%3A01"] =
        std::string("analog");
    // The stored key is the escaped form of the address that the bench gives its scripted sensors,
    // so this card must open in analog without anyone choosing it.
    const SensorCard& scripted = cardFor(bench.scriptedSensor().controller());
    EXPECT_EQ(scripted.mode(), DisplayMode::analog);
    EXPECT_TRUE(scripted.modeSwitch().button(DisplayMode::analog).selected());

    // Ties a mode to the class of body it should produce, so a card that reports the right mode
    // but shows the wrong body is caught.
    const auto shows = [](const SensorCard& card, DisplayMode mode) {
        switch (mode) {
            case DisplayMode::digital:
                return dynamic_cast<const DigitalBody*>(&card.body()) != nullptr;
            case DisplayMode::analog:
                return dynamic_cast<const AnalogBody*>(&card.body()) != nullptr;
            case DisplayMode::hybrid:
                return dynamic_cast<const HybridBody*>(&card.body()) != nullptr;
            case DisplayMode::trend:
                return dynamic_cast<const TrendBody*>(&card.body()) != nullptr;
        }
        return false;
    };
    struct Way {
        const char* name;
        QSize size;
        DisplayMode mode;
        // Returns nothing, because the fatal checks inside these functions leave by a plain return
        // and compile only in a void function.
        std::function<void(SensorCard&, DisplayMode)> choose;
    };
    const std::vector<Way> ways = {
        {"switch",
         {440, 300},
         DisplayMode::trend,
         [](SensorCard& card, DisplayMode mode) {
             QTest::mouseClick(&card.modeSwitch().button(mode), Qt::LeftButton);
         }},
        {"compact menu",
         {340, 300},
         DisplayMode::analog,
         [](SensorCard& card, DisplayMode mode) {
             QTest::mouseClick(&card.modeSwitch().menuButton(), Qt::LeftButton);
             auto* menu = card.modeSwitch().findChild<QMenu*>("displayModeMenu");
             ASSERT_NE(menu, nullptr);
             // The menu follows the order of displayModes, so a mode's position there is also its
             // index in the menu.
             const auto index = std::ranges::find(displayModes, mode) - displayModes.begin();
             menu->actions().at(static_cast<int>(index))->trigger();
         }},
        {"assistive technology",
         {440, 300},
         DisplayMode::hybrid,
         [](SensorCard& card, DisplayMode mode) {
             ASSERT_TRUE(testing::doAccessibleAction(card.modeSwitch().button(mode),
                                                     QAccessibleActionInterface::toggleAction()));
         }},
    };
    // The simulated sensor has the same default identifier on every call, so the cards made later
    // in this test look up the same stored choice.
    SensorCard* card = &cardFor(bench.demoSensor(), {440, 300});
    // Shown for this card only, as the galleries do: not the user's choice.
    card->setMode(DisplayMode::hybrid);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        card->resize(way.size);
        bench.settle();
        way.choose(*card, way.mode);
        bench.settle();
        ASSERT_EQ(card->mode(), way.mode);

        // Card and controller are both replaced, so the new card can't inherit the mode from
        // either object, only from what was remembered for the identifier.
        delete card;
        card = &cardFor(bench.demoSensor(), way.size);
        EXPECT_EQ(card->mode(), way.mode);
        // This holds for the 340-wide card too, where the button is hidden behind the menu form.
        EXPECT_TRUE(card->modeSwitch().button(way.mode).selected());
        EXPECT_TRUE(shows(*card, way.mode));
    }
    // Exactly three writes: the hybrid mode set by code left none, and neither did opening a card
    // in a remembered mode.
    EXPECT_EQ(bench.store->writes, (std::vector<std::string>{
                                       "card.display_mode.demo-voltage-1=trend",
                                       "card.display_mode.demo-voltage-1=analog",
                                       "card.display_mode.demo-voltage-1=hybrid",
                                   }));
}

// Tests the body by itself, without a card around it, so the sizes are those of the body's own
// area. Missing either limit by one pixel, as 299 x 180 and 300 x 179 do, puts gauge and readout
// side by side.
TEST_F(SensorCardTest, HybridBodyStacksFrom300By180) {
    struct Case {
        QSize size;
        bool stacked;
    };
    bench.root.show();
    for (const Case& c : {Case{{300, 180}, true}, Case{{320, 200}, true}, Case{{299, 180}, false},
                          Case{{300, 179}, false}, Case{{280, 300}, false}}) {
        HybridBody body(&bench.root);
        body.show();
        body.resize(c.size);
        EXPECT_EQ(body.arrangement().stacked, c.stacked);
        if (c.stacked) {
            EXPECT_EQ(body.readout().width(), c.size.width());
            EXPECT_EQ(body.readout().height(), 76);
            // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the
            // first row below it, then 2 for the gap. At 300 x 180 the gauge is 102 high, and 101
            // + 1 + 2 = 104 is where the readout begins.
            EXPECT_EQ(body.gauge().geometry().bottom() + 1 + 2, body.readout().y());
        } else {
            EXPECT_EQ(body.gauge().height(), c.size.height());
            // The gauge gets 5/9 of what is left after the gap, so 5/9 of the full width is a safe
            // upper bound: at 299 wide it has about 162 pixels, below the limit of 167.
            EXPECT_LT(body.gauge().width(), c.size.width() * 5 / 9 + 1);
            EXPECT_EQ(body.readout().x() - (body.gauge().geometry().right() + 1), 8);
        }
    }
}

TEST_F(SensorCardTest, ATrendCardShowsTheMinutesFiguresAndResetsItsExtremes) {
    bench.setEnglish(true);
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(ChannelDescriptor::flagZeroable), true);
    SensorCard& card = cardFor(sensor.controller(), {440, 300});
    QMenu* menu = card.openMenu();
    EXPECT_EQ(entry(*menu, "resetMinMax"), nullptr) << "only in trend mode";
    menu->close();
    card.setMode(DisplayMode::trend);
    bench.settle();
    const auto& body = dynamic_cast<const TrendBody&>(card.body());
    EXPECT_EQ(body.summaryText(), "Min --  Max --  Mean --");

    for (const std::int32_t raw : {100, 300, 200}) {
        bench.measure(sensor, 0, raw);
        bench.loop.advance(100ms);
    }
    EXPECT_EQ(body.readout().valueText, "2.00");
    EXPECT_EQ(body.summaryText(), "Min 1.00 V  Max 3.00 V  Mean 2.00 V");
    // The figures move with every reading, so their accessible name is paced like the card's: it
    // still says the minute before these readings, and the latest figures within a second.
    EXPECT_EQ(body.accessibleName(), "Min --  Max --  Mean --");
    bench.loop.advance(PacedAccessibleName::interval);
    bench.settle();
    EXPECT_EQ(body.accessibleName(), body.summaryText());

    menu = card.openMenu();
    EXPECT_EQ(entryTexts(*menu),
              QStringList({"Pause streaming", "Zero", "Identify", "Reset min/max", "|", "Remove"}));
    // The reset forgets the extremes but not the readings, so the mean stays. The next reading of
    // 4.00 is then both minimum and maximum, while the mean becomes (1 + 3 + 2 + 4) / 4 = 2.50.
    entry(*menu, "resetMinMax")->trigger();
    bench.settle();
    EXPECT_EQ(snackBarText(bench.root), "Min/max reset");
    EXPECT_EQ(body.summaryText(), "Min --  Max --  Mean 2.00 V");
    bench.measure(sensor, 0, 400);
    EXPECT_EQ(body.summaryText(), "Min 4.00 V  Max 4.00 V  Mean 2.50 V");
    bench.setEnglish(false);
    bench.settle();
    EXPECT_EQ(body.summaryText(), "最小 4.00 V  最大 4.00 V  平均 2.50 V");

    // A successful zero clears the history and the trend starts again.
    card.handleMenu(QStringLiteral("zero"));
    bench.settle();
    // Only the sensor's positive answer clears the history. Afterwards the mean starts afresh too,
    // so a single reading of 0.50 gives the same number for all three figures.
    bench.reply(sensor, MessageType::zero, CommandCodec::encodeZeroResult(0, {.status = 0}));
    EXPECT_TRUE(body.trend().empty());
    EXPECT_EQ(body.summaryText(), "最小 --  最大 --  平均 --");
    bench.measure(sensor, 0, 50);
    EXPECT_EQ(body.summaryText(), "最小 0.50 V  最大 0.50 V  平均 0.50 V");
}

// From the canvas's smallest cell to a card across a 1920 × 1080 window, the trend's rows follow
// each other inside the body and the line has room.
TEST_F(SensorCardTest, TheTrendsRowsAndLineFitAtEveryCardSize) {
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(0), true);
    SensorCard& card = cardFor(sensor.controller());
    card.setMode(DisplayMode::trend);
    // The largest card starts at (20, 20) and is 1880 x 1040, so it ends at 1900 x 1060 and needs
    // this bigger root to fit.
    bench.root.resize(1920, 1080);
    // Fills ten seconds with values from 1.00 to 10.00 V, so the plot has a line and the value
    // axis has labels of different lengths to make room for.
    for (int i = 0; i < 100; ++i) {
        bench.measure(sensor, 0, 100 + (i % 7) * 150);
        bench.loop.advance(100ms);
    }
    const std::vector<QSize> sizes = {{270, 196}, {287, 241}, {329, 300}, {330, 250},  {423, 300},
                                      {424, 300}, {600, 400}, {720, 480}, {1880, 1040}};
    for (const QSize size : sizes) {
        card.resize(size);
        bench.settle();
        SCOPED_TRACE(::testing::PrintToString(size.width()) + "x" +
                     ::testing::PrintToString(size.height()));
        // Fetched anew at every size rather than kept across the resizes.
        const auto* body = dynamic_cast<const TrendBody*>(&card.body());
        ASSERT_NE(body, nullptr);
        const TrendBody::Layout placed = body->layout();
        ASSERT_FALSE(placed.plot.isEmpty());
        EXPECT_LE(placed.valueRow.bottom(), placed.summaryRow.top());
        EXPECT_LT(placed.summaryRow.bottom(), placed.plot.top());
        EXPECT_GE(placed.plot.left(), 0);
        EXPECT_LE(placed.plot.right(), body->width());
        // The half pixel allows for fractional positions, since the layout is computed in floating
        // point and the body's height is a whole number.
        EXPECT_LE(body->timeLabelRow(placed).bottom(), body->height() + 0.5);
        // These are the least sizes at which the line is taken to be readable: 24 pixels high and
        // 60 % of the body's width, which the value labels on the left must not eat up.
        EXPECT_GE(placed.plot.height(), 24);
        EXPECT_GE(placed.plot.width(), 0.6 * body->width());
        EXPECT_EQ(card.modeSwitch().compact(), size.width() < 424 || card.compact());
    }
}

// The trend body's status row says what the digital body says, in every state.
TEST_F(SensorCardTest, TheTrendBodysStatusReadsAsTheDigitalBodys) {
    bench.setEnglish(true);
    ScriptedSensor& sensor = bench.scriptedSensor();
    // Two cards watch one controller, so each step reaches both and any difference in their status
    // comes from the bodies themselves.
    SensorCard& trend = cardFor(sensor.controller(), {440, 300});
    SensorCard& digital = cardFor(sensor.controller(), {440, 300});
    trend.setMode(DisplayMode::trend);
    bench.settle();
    // Without a channel there is no line to show: the card shows the digital body meanwhile and
    // returns to its trend once the sensor has described itself.
    EXPECT_EQ(trend.mode(), DisplayMode::trend);
    ASSERT_NE(dynamic_cast<const DigitalBody*>(&trend.body()), nullptr);
    bench.start(sensor, voltmeterInfo(ChannelDescriptor::flagZeroable), true);
    const auto* body = dynamic_cast<const TrendBody*>(&trend.body());
    ASSERT_NE(body, nullptr);
    const auto& reference = dynamic_cast<const DigitalBody&>(digital.body()).readout();

    // The steps build on each other and must run in this order: each one starts from the state
    // that the step before it left.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"waiting", [] {}},
        {"live", [&] { bench.measure(sensor, 0, 1234); }},
        {"abnormal", [&] { bench.measure(sensor, 0, 2500, 0x01); }},
        {"paused",
         [&] {
             // A normal reading first ends the abnormal state, so that the pause is compared on
             // its own.
             bench.measure(sensor, 0, 1500);
             trend.handleMenu(QStringLiteral("stream"));
             bench.settle();
             bench.reply(sensor, MessageType::setStream, CardTestBench::streamAnswer(false));
         }},
        {"error",
         [&] {
             // The request is left unanswered and fails within the 3 s, which puts the sensor in
             // its error state.
             startWithoutWaiting(sensor.controller()->identify());
             bench.loop.advance(3s);
             bench.settle();
         }},
        {"disconnected",
         [&] {
             sensor.link().reportConnection(false);
             bench.settle();
         }},
    };
    for (const auto& [name, step] : steps) {
        step();
        SCOPED_TRACE(name);
        EXPECT_EQ(body->readout().statusLine, reference.statusLine);
        EXPECT_EQ(body->readout().statusDotColor, reference.statusDotColor);
        EXPECT_EQ(body->readout().abnormal, reference.abnormal);
        EXPECT_EQ(body->readout().valueText, reference.valueText);
    }
    // Two readouts that both stopped updating would still agree, so the final text is checked
    // against a fixed value as well.
    EXPECT_EQ(reference.statusLine, "Disconnected");
}

// Counts the paint events and their area for every widget below a root.
// Readings faster than display frames: the card shows the latest once the frame comes, and the
// sensor's history keeps every one of them.
TEST_F(SensorCardTest, ReadingsFasterThanFramesShowTheLastOneAndTheHistoryKeepsAll) {
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(0), true);
    SensorCard& card = cardFor(sensor.controller());
    bench.measure(sensor, 0, 100);
    const auto& readout = dynamic_cast<const DigitalBody&>(card.body()).readout();
    ASSERT_EQ(readout.valueText, "1.00");
    // Start-up and the first reading may already have left entries, so the history's growth is
    // measured from here.
    const std::size_t kept = sensor.controller()->primaryReading()->history().size();

    // Ten readings a millisecond apart, all within the frame after the one that showed 1.00.
    for (int raw = 101; raw <= 110; ++raw) {
        // Sent on the sensor directly, because the bench's own measure would settle after each
        // reading and this test must control when the frame comes.
        sensor.measure(0, raw);
        EXPECT_EQ(readout.valueText, "1.00") << "no refresh between frames";
        bench.loop.advance(1ms);
    }
    // Once a full frame interval has passed the refresh is due. It shows 110 as 1.10 and skips the
    // nine readings before it.
    bench.loop.advance(FrameScheduler::frameInterval);
    EXPECT_EQ(readout.valueText, "1.10");
    const auto& history = sensor.controller()->primaryReading()->history();
    ASSERT_EQ(history.size(), kept + 10);
    EXPECT_DOUBLE_EQ(history.back().value, 1.10);
}

// A streaming card's accessible name carries its value: a screen reader hears it change at most
// once a second, and at once what else changes, and the latest value when it comes to the card.
TEST_F(SensorCardTest, TheAccessibleNameFollowsAStreamingValueAtMostOnceASecond) {
    bench.setEnglish(true);
    ScriptedSensor& sensor = bench.scriptedSensor();
    bench.start(sensor, voltmeterInfo(0), true);
    SensorCard& card = cardFor(sensor.controller());
    bench.measure(sensor, 0, 100);
    // The keyboard focus starts outside the card.
    auto* elsewhere = new QWidget(&bench.root);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    elsewhere->show();
    bench.root.activateWindow();
    elsewhere->setFocus(Qt::TabFocusReason);

    // What assistive technology reads, looked at every 10 ms of the sensors' clock.
    struct Change {
        std::chrono::system_clock::time_point at;
        QString name;
    };
    std::vector<Change> changes;
    // Asks through the accessibility interface, as a screen reader would, and not through the
    // widget's property.
    const auto name = [&card] { return testing::accessible(card).text(QAccessible::Name); };
    // Advances the clock in steps of 10 ms and records the name when it differs from the last one
    // recorded. The callback runs at 0, 100, 200 ms and so on, so 3 s bring 30 readings.
    const auto watchFor = [&](std::chrono::milliseconds time, const std::function<void()>& each) {
        for (auto passed = 0ms; passed < time; passed += 10ms) {
            if (each && passed % 100ms == 0ms) {
                each();
            }
            bench.loop.advance(10ms);
            if (changes.empty() || changes.back().name != name()) {
                changes.push_back({bench.loop.now(), name()});
            }
        }
    };

    // Three seconds at ten readings a second, then a second of quiet.
    int raw = 100;
    // The raw value is raised before it is sent, so the readings run from 101 to 130 and the last
    // one is 1.30 V.
    watchFor(3s, [&] { sensor.measure(0, ++raw); });
    watchFor(1s, nullptr);
    ASSERT_GE(changes.size(), 4U);
    EXPECT_LE(changes.size(), 5U);
    // Starts at the third entry because the first is just the name found when watching began, not
    // a change; the time from it to the next entry can be shorter than the interval.
    for (std::size_t i = 2; i < changes.size(); ++i) {
        EXPECT_GE(changes[i].at - changes[i - 1].at, PacedAccessibleName::interval);
    }
    EXPECT_TRUE(changes.back().name.contains("1.30 V")) << changes.back().name.toStdString();

    // A value waiting for its second shows once the focus comes to one of the card's controls.
    sensor.measure(0, 131);
    // Two frame intervals are enough for the card to take in the reading. After the quiet second
    // 1.31 is announced at once, while 1.32 follows too soon and has to wait.
    bench.loop.advance(2 * FrameScheduler::frameInterval);
    sensor.measure(0, 132);
    bench.loop.advance(2 * FrameScheduler::frameInterval);
    EXPECT_TRUE(name().contains("1.31 V")) << name().toStdString();
    // Focus on a button inside the card counts as coming to the card: the waiting value is
    // published without the clock moving.
    card.moreButton().setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(name().contains("1.32 V")) << name().toStdString();

    // A change of status is no value: it is said at once.
    sensor.measure(0, 133);
    // The reading just before this would have to wait for its second; the lost connection must not
    // wait with it.
    sensor.link().reportConnection(false);
    bench.loop.advance(2 * FrameScheduler::frameInterval);
    EXPECT_TRUE(name().endsWith(", Disconnected")) << name().toStdString();
}

// Records which parts of which widgets are painted from its creation on. It watches the widgets
// that exist at that moment, so it is built after the cards and just before the reading under
// test.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& root) {
        root.installEventFilter(this);
        for (QWidget* widget : root.findChildren<QWidget*>()) {
            widget->installEventFilter(this);
        }
    }
    // Regions of repeated paint events are united per widget, so this holds the whole area touched
    // and not the number of events.
    std::map<const QObject*, QRegion> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted[watched] += static_cast<QPaintEvent*>(event)->region();
        }
        // Returning false passes the event on; the widgets still paint as usual while being
        // watched.
        return false;
    }
};

// Runs once per mode with two cards side by side and feeds one of them. The painted widgets must
// be that card's body or lie inside it, which rules out the header, the neighbour and the root.
TEST_F(SensorCardTest, AReadingRepaintsOnlyTheChangedPartOfItsOwnCard) {
    for (const DisplayMode mode : displayModes) {
        ScriptedSensor& shown = bench.scriptedSensor();
        ScriptedSensor& other = bench.scriptedSensor();
        bench.start(shown, voltmeterInfo(0), true);
        bench.start(other, voltmeterInfo(0), true);
        SensorCard& card = cardFor(shown.controller());
        SensorCard& neighbour = cardFor(other.controller());
        neighbour.move(440, 20);
        card.setMode(mode);
        // A first reading is shown before counting begins, so that the second one changes the
        // value and nothing like the status or the first layout.
        bench.measure(shown, 0, 100);
        // Paint events come from the real event loop, not the virtual clock, so the test waits in
        // real time for those still pending.
        QTest::qWait(50);

        PaintCounter counter(bench.root);
        bench.measure(shown, 0, 1234);
        QTest::qWait(50);
        SCOPED_TRACE(static_cast<int>(mode));
        // Without this, a card that didn't repaint at all would pass the loop below.
        EXPECT_FALSE(counter.painted.empty());

        for (const auto& [widget, region] : counter.painted) {
            const auto* painted = static_cast<const QWidget*>(widget);
            EXPECT_TRUE(&card.body() == painted || card.body().isAncestorOf(painted))
                << painted->metaObject()->className();
        }
        if (const auto* digital = dynamic_cast<const DigitalBody*>(&card.body())) {
            // The row is widened by 2 pixels on each side and rounded outwards, to allow for glyph
            // edges and fractional positions.
            const QRect valueRow = digital->layoutFor(digital->readout())
                                       .valueRow.adjusted(-2, -2, 2, 2)
                                       .toAlignedRect();
            EXPECT_TRUE(QRegion(valueRow).contains(counter.painted[digital].boundingRect()));
        }
        if (const auto* trend = dynamic_cast<const TrendBody*>(&card.body())) {
            const TrendBody::Layout placed = trend->layout();
            // A reading in the same 100 ms slot moves the line by nothing: only the changed mean
            // repaints.
            PaintCounter sameSlot(bench.root);
            // The clock hasn't moved and the value is again 12.34, so the line and the value row
            // stay as they are. The mean does change: from (1.00 + 12.34) / 2 = 6.67 to (1.00 +
            // 12.34 + 12.34) / 3 = 8.56.
            bench.measure(shown, 0, 1234);
            QTest::qWait(50);
            EXPECT_TRUE(sameSlot.painted[trend].intersects(placed.summaryRow.toAlignedRect()));
            EXPECT_FALSE(sameSlot.painted[trend].intersects(placed.plot.toAlignedRect()));
            EXPECT_FALSE(sameSlot.painted[trend].intersects(placed.valueRow.toAlignedRect()));

            // A second later the line has moved: the plot and the mean repaint in one rectangle
            // (a region of several would clip every stroke of the line), the value row and the
            // time axis's labels stay.
            bench.loop.advance(1s);
            // A new counter starts empty; the one before it still holds the regions of the earlier
            // reading.
            PaintCounter later(bench.root);
            bench.measure(shown, 0, 1234);
            QTest::qWait(50);
            const QRegion& painted = later.painted[trend];
            EXPECT_TRUE(painted.intersects(placed.plot.toAlignedRect()));
            EXPECT_TRUE(painted.intersects(placed.summaryRow.toAlignedRect()));
            EXPECT_FALSE(painted.intersects(placed.valueRow.toAlignedRect()));
            EXPECT_FALSE(painted.intersects(trend->timeLabelRow(placed).toAlignedRect()));
            EXPECT_EQ(painted.rectCount(), 1);
        }
        // Both cards go before the next mode is tried, so that no card from this pass overlaps the
        // new ones or is counted with them.
        delete &card;
        delete &neighbour;
    }
}

// Cards in the canvas's cells are 14 apart, and a neighbour's shadow reaches over a compact card's
// right edge: a repaint that reached under it would repaint the shadows and the cards below too.
TEST_F(SensorCardTest, ATrendReadingBesideANeighbourRepaintsOnlyItsBody) {
    ScriptedSensor& shown = bench.scriptedSensor();
    ScriptedSensor& other = bench.scriptedSensor();
    bench.start(shown, voltmeterInfo(0), true);
    bench.start(other, voltmeterInfo(0), true);
    SensorCard& card = cardFor(shown.controller(), {287, 241});
    SensorCard& neighbour = cardFor(other.controller(), {287, 241});
    // The gap of 14 is that of the canvas: the card ends at x = 20 + 287 = 307 and the neighbour
    // begins at 321, close enough for its shadow to reach over the card.
    neighbour.move(card.x() + 287 + 14, card.y());
    card.setMode(DisplayMode::trend);
    // Ten seconds of values from 5.00 to 13.00 V. The reading under test, 12.34 V, lies inside
    // that range, so it doesn't call for a wider value axis.
    for (int i = 0; i < 100; ++i) {
        bench.measure(shown, 0, 500 + (i % 9) * 100);
        bench.loop.advance(100ms);
    }
    QTest::qWait(50);

    PaintCounter counter(bench.root);
    bench.measure(shown, 0, 1234);
    QTest::qWait(50);
    ASSERT_FALSE(counter.painted.empty());
    for (const auto& [widget, region] : counter.painted) {
        // Stricter than the test above: nothing but the body itself may be painted, neither the
        // card around it nor a shadow.
        EXPECT_EQ(widget, &card.body())
            << widget->metaObject()->className() << " " << region.boundingRect().x() << ","
            << region.boundingRect().y() << " " << region.boundingRect().width() << "x"
            << region.boundingRect().height();
    }
}

}  // namespace
}  // namespace quorvel
