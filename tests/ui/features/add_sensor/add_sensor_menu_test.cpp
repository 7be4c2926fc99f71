/*
 * Opens the menu for adding a sensor and presses its rows and its close button as a user would. A
 * row must close the menu first and then report its choice once, while the close button reports
 * nothing. The second test keeps one menu open across a language change and compares the names a
 * screen reader gets.
 */
#include "ui/features/add_sensor/add_sensor_menu.h"

#include <optional>
#include <vector>

#include "tests/support/sheet_test_bench.h"
#include "ui/controls/choice_row.h"
#include "ui/controls/icon_button.h"

namespace quorvel {
namespace {

using AddSensorMenuTest = SheetTestBench;

TEST_F(AddSensorMenuTest, EachRowClosesTheMenuWithItsChoiceAndDismissingChoosesNothing) {
    struct Case {
        const char* row;  // empty: dismissed with the close button
        std::optional<AddSensorChoice> chosen;
    };
    const Case cases[] = {
        {"choiceBluetooth", AddSensorChoice::bluetooth},
        {"choiceWired", AddSensorChoice::wired},
        {"choiceVirtual", AddSensorChoice::virtualSensor},
        {"", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row);
        std::vector<AddSensorChoice> choices;
        bool layerClosedFirst = false;
        AddSensorMenu& menu = AddSensorMenu::open(window, [&](AddSensorChoice choice) {
            // Recorded inside the callback, because the check after the click could not tell
            // whether the layer closed before or after the choice was reported.
            layerClosedFirst = openLayers().isEmpty();
            choices.push_back(choice);
        });
        // The cast gives both branches the common type QWidget*; a missing row or button comes out
        // as null and stops the test below.
        QWidget* target = *test.row != 0
                              ? static_cast<QWidget*>(menu.findChild<ChoiceRow*>(test.row))
                              : menu.findChild<IconButton*>("sheetClose");
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_TRUE(openLayers().isEmpty());
        if (test.chosen) {
            // Comparing the whole vector also catches a choice that is reported twice.
            EXPECT_EQ(choices, std::vector<AddSensorChoice>{*test.chosen});
            EXPECT_TRUE(layerClosedFirst);
        } else {
            EXPECT_TRUE(choices.empty());
        }
        // Runs the events still queued from this menu before the next round opens another in the
        // same window.
        QApplication::processEvents();
    }
}

TEST_F(AddSensorMenuTest, RowsAndTheCloseButtonAreNamedInTheInterfaceLanguage) {
    AddSensorMenu& menu = AddSensorMenu::open(window, [](AddSensorChoice) {});
    // Reads the names afresh on each call, so the second comparison shows that the open menu
    // itself changed language.
    const auto names = [&] {
        QStringList shown;
        for (const char* row : {"choiceBluetooth", "choiceWired", "choiceVirtual"}) {
            shown.append(accessibleName(*menu.findChild<ChoiceRow*>(row)));
        }
        shown.append(accessibleName(*menu.findChild<IconButton*>("sheetClose")));
        return shown;
    };
    EXPECT_EQ(names(), (QStringList{"蓝牙传感器", "有线传感器", "虚拟传感器", "关闭"}));
    locale->setEnglish(true);
    EXPECT_EQ(names(),
              (QStringList{"Bluetooth sensor", "Wired sensor", "Virtual sensor", "Close"}));
    EXPECT_EQ(menu.findChild<QLabel*>("sheetTitle")->text(), "Add sensor");
}

}  // namespace
}  // namespace quorvel
