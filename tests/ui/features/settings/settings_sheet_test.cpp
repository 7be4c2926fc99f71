/*
 * Checks that the appearance sheet applies and stores each choice as it is made, by mouse or by
 * assistive technology, and that its texts follow the language. A choice goes from the sheet's
 * control to the theme or the locale, and store->writes lists what was saved. Each sheet is opened
 * with a callback for resetting the layout, which is empty except in the test of the reset button.
 * A separate test covers the split of accent colours into light and dark.
 */
#include "ui/features/settings/settings_sheet.h"

#include <functional>
#include <string>
#include <vector>

#include "tests/support/accessibility.h"
#include "tests/support/sheet_test_bench.h"
#include "ui/controls/live_button.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/settings/accent_dot.h"

namespace quorvel {
namespace {

class SettingsSheetTest : public SheetTestBench {
protected:
    // Collects every selected dot instead of the first, so comparing with a list of one proves
    // that no other dot is selected.
    std::vector<std::size_t> selectedDots(const SettingsSheet& sheet) const {
        std::vector<std::size_t> selected;
        for (std::size_t i = 0; i < sheet.dots().size(); ++i) {
            if (sheet.dots()[i]->isSelected()) {
                selected.push_back(i);
            }
        }
        return selected;
    }
};

TEST_F(SettingsSheetTest, EveryChoiceIsAppliedAndStoredAtOnceAndARepeatWritesNothing) {
    SettingsSheet& sheet = SettingsSheet::open(window, [] {});
    // With nothing chosen yet, each control stands on its first option.
    EXPECT_EQ(sheet.modeControl().selected(), 0);
    EXPECT_EQ(sheet.languageControl().selected(), 0);
    EXPECT_EQ(selectedDots(sheet), std::vector<std::size_t>{0});

    // One choice in each of the three settings, which is why three writes are expected below.
    QTest::mouseClick(&sheet.modeControl().segment(2), Qt::LeftButton);
    QTest::mouseClick(&sheet.languageControl().segment(1), Qt::LeftButton);
    QTest::mouseClick(sheet.dots()[9], Qt::LeftButton);
    EXPECT_EQ(theme->mode(), ThemeMode::dark);
    EXPECT_TRUE(locale->isEnglish());
    EXPECT_EQ(theme->accent(), accentOptions[9].color);
    EXPECT_EQ(sheet.modeControl().selected(), 2);
    EXPECT_EQ(sheet.languageControl().selected(), 1);
    EXPECT_EQ(selectedDots(sheet), std::vector<std::size_t>{9});
    // A copy, so the second round of clicks is compared by content and order, not just by number.
    const std::vector<std::string> written = store->writes;
    EXPECT_EQ(written.size(), 3U);

    QTest::mouseClick(&sheet.modeControl().segment(2), Qt::LeftButton);
    QTest::mouseClick(&sheet.languageControl().segment(1), Qt::LeftButton);
    QTest::mouseClick(sheet.dots()[9], Qt::LeftButton);
    EXPECT_EQ(store->writes, written);
    // None of the six clicks closed the sheet.
    EXPECT_EQ(openLayers().size(), 1);
}

// A screen reader or a switch device toggles an option: it is chosen as a click chooses it, and
// it alone reads as checked in its set.
TEST_F(SettingsSheetTest, ToggledByAssistiveTechnologyEachOptionIsChosenAndAloneChecked) {
    SettingsSheet& sheet = SettingsSheet::open(window, [] {});
    // Reads the state that assistive technology is given, not the button's own, and returns all
    // checked options so that a second one would show.
    const auto checked = [](const std::vector<QAbstractButton*>& options) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (testing::accessible(*options[i]).state().checked != 0) {
                found.push_back(i);
            }
        }
        return found;
    };
    // The pointers lead to the sheet's own buttons, so they hold only as long as the sheet does.
    const auto segments = [](const SegmentedControl& control) {
        std::vector<QAbstractButton*> options;
        for (int i = 0; i < control.count(); ++i) {
            options.push_back(&control.segment(i));
        }
        return options;
    };
    const std::vector<QAbstractButton*> dots(sheet.dots().begin(), sheet.dots().end());
    struct Case {
        const char* name;
        std::vector<QAbstractButton*> options;
        std::size_t chosen;
        std::function<bool()> applied;
    };
    // The cases run in order on one sheet. Dark comes before light, so light has to take the check
    // away from an option that was really chosen.
    const std::vector<Case> cases{
        {"dark", segments(sheet.modeControl()), 2,
         [this] { return theme->mode() == ThemeMode::dark; }},
        {"light", segments(sheet.modeControl()), 1,
         [this] { return theme->mode() == ThemeMode::light; }},
        {"English", segments(sheet.languageControl()), 1, [this] { return locale->isEnglish(); }},
        {"sixth accent", dots, 5, [this] { return theme->accent() == accentOptions[5].color; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAbstractButton& option = *c.options[c.chosen];
        EXPECT_EQ(testing::accessible(option).role(), QAccessible::RadioButton);
        // Goes through the accessible action interface with no mouse event, so the choice must not
        // depend on a click.
        ASSERT_TRUE(
            testing::doAccessibleAction(option, QAccessibleActionInterface::toggleAction()));
        EXPECT_TRUE(c.applied());
        EXPECT_EQ(checked(c.options), std::vector<std::size_t>{c.chosen});
    }
}

TEST_F(SettingsSheetTest, AStoredAccentOutsideTheOptionsSelectsNoDot) {
    // Set before the sheet opens, so the sheet starts from a colour that none of its dots offers.
    theme->setAccent(0xFF123456);
    SettingsSheet& sheet = SettingsSheet::open(window, [] {});
    EXPECT_TRUE(selectedDots(sheet).empty());
    QTest::mouseClick(sheet.dots()[4], Qt::LeftButton);
    EXPECT_EQ(selectedDots(sheet), std::vector<std::size_t>{4});
    // Without motion the ring is there at once; the mark always is.
    EXPECT_EQ(sheet.dots()[4]->ringOpacity(), 1.0);
}

TEST_F(SettingsSheetTest, TextsFollowTheLanguageExceptTheLanguageNames) {
    SettingsSheet& sheet = SettingsSheet::open(window, [] {});
    // Reads accessible names, so the check covers what a screen reader says for each segment.
    const auto texts = [&](const SegmentedControl& control) {
        QStringList shown;
        for (int i = 0; i < control.count(); ++i) {
            shown.append(accessibleName(control.segment(i)));
        }
        return shown;
    };
    EXPECT_EQ(texts(sheet.modeControl()), (QStringList{"跟随系统", "浅色", "深色"}));
    EXPECT_EQ(texts(sheet.languageControl()), (QStringList{"中文", "English"}));
    EXPECT_EQ(accessibleName(*sheet.dots()[0]), "橘红");
    EXPECT_EQ(sheet.resetButton().text(), "重置布局");

    // The language is changed from within the sheet, which then has to renew its own texts while
    // open.
    QTest::mouseClick(&sheet.languageControl().segment(1), Qt::LeftButton);
    EXPECT_EQ(texts(sheet.modeControl()), (QStringList{"System", "Light", "Dark"}));
    EXPECT_EQ(texts(sheet.languageControl()), (QStringList{"中文", "English"}));
    EXPECT_EQ(accessibleName(*sheet.dots()[0]), "Orange");
    EXPECT_EQ(sheet.dots()[0]->toolTip(), "Orange");
    EXPECT_EQ(sheet.resetButton().text(), "Reset layout");
    EXPECT_EQ(sheet.findChild<QLabel*>("sheetTitle")->text(), "Appearance");
}

TEST_F(SettingsSheetTest, ResetLayoutCallsBackFirstThenCloses) {
    int resets = 0;
    bool openWhenCalled = false;
    SettingsSheet& sheet = SettingsSheet::open(window, [&] {
        ++resets;
        // Noted inside the callback, because after the click the layer is closed either way and
        // the order could no longer be told.
        openWhenCalled = !openLayers().isEmpty();
    });
    QTest::mouseClick(&sheet.resetButton(), Qt::LeftButton);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(openWhenCalled);
    // No events are processed in between: the layer counts as closed by the time the click
    // returns.
    EXPECT_TRUE(openLayers().isEmpty());
}

TEST(AccentDotTest, TheCheckMarkIsBlackOnLightColoursAndWhiteOnDarkOnes) {
    struct Case {
        std::uint32_t color;
        bool light;
    };
    // Each value has FF in its top byte, the opaque alpha of Qt's ARGB order. White and black mark
    // the two ends, and the others lie between.
    const Case cases[] = {
        {0xFFEAB308, true},   // lemon
        {0xFFFFFFFF, true},   //
        {0xFF0EA5E9, false},  // sky: just on the dark side
        {0xFF4F46E5, false},  // indigo
        {0xFF000000, false},
    };
    for (const Case& test : cases) {
        // Prints a failing colour in hexadecimal, to match the table.
        EXPECT_EQ(isLightColor(test.color), test.light) << std::hex << test.color;
    }
}

}  // namespace
}  // namespace quorvel
