// The generic controls as a screen reader or a switch device uses them: every action they offer
// does what a click does, and a set of options reads as radio buttons of which the chosen one,
// and only that one, is checked.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <functional>
#include <memory>
#include <vector>

#include "tests/support/accessibility.h"
#include "tests/support/published_models.h"
#include "ui/controls/choice_row.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/controls/segmented_control.h"

namespace quorvel {
namespace {

using testing::accessible;
using testing::accessibleActions;
using testing::doAccessibleAction;

// Gives a control a label that does not depend on the language: the callers ignore the AppTexts
// they are handed.
QString fixed(const char* text) {
    return QString::fromUtf8(text);
}

// Reads each segment's checked state through the accessibility interface rather than from
// selected(), so the tests compare what a screen reader is told, in segment order.
std::vector<bool> checkedSegments(const SegmentedControl& control) {
    std::vector<bool> checked;
    for (int i = 0; i < control.count(); ++i) {
        checked.push_back(accessible(control.segment(i)).state().checked != 0);
    }
    return checked;
}

class AccessibleActionsTest : public ::testing::Test {
protected:
    AccessibleActionsTest() { models.window.show(); }

    // Three segments whose owner shows each choice it is asked for, unless told to refuse.
    SegmentedControl& segments(bool ownerAgrees) {
        auto* control = new SegmentedControl({[](const AppTexts&) { return fixed("跟随系统"); },
                                              [](const AppTexts&) { return fixed("浅色"); },
                                              [](const AppTexts&) { return fixed("深色"); }},
                                             &models.window, [this, ownerAgrees](int index) {
                                                 // Every request is logged, even a refused one, so
                                                 // `asked` shows what the user tried while selected()
                                                 // shows what the owner accepted.
                                                 asked.push_back(index);
                                                 if (ownerAgrees) {
                                                     // Goes through the member because the local
                                                     // `control` is still being initialised when this
                                                     // lambda is created.
                                                     control_->setSelected(index);
                                                 }
                                             });
        // Must be set before any segment is activated, since the callback dereferences it. The
        // starting choice of 0 then gives each test a known checked segment to move away from.
        control_ = control;
        control->setSelected(0);
        control->show();
        return *control;
    }

    PublishedModels models;
    // The control made by the latest segments() call. The window owns it as its parent unless a
    // test deletes it sooner.
    SegmentedControl* control_ = nullptr;
    std::vector<int> asked;
};

// Runs the same checks once with toggle and once with press, each on a new control, so that the
// second action cannot pass on the state left by the first.
TEST_F(AccessibleActionsTest, EitherActionOfASegmentChoosesItAndOnlyTheChosenOneReadsChecked) {
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    for (const QString& action : {toggle, press}) {
        SCOPED_TRACE(action.toStdString());
        // The log belongs to the fixture, so without this the second round would start with {2, 2}
        // from the first.
        asked.clear();
        SegmentedControl& control = segments(true);
        QAbstractButton& dark = control.segment(2);
        EXPECT_EQ(accessible(dark).role(), QAccessible::RadioButton);
        EXPECT_EQ(accessible(dark).text(QAccessible::Name), "深色");
        // Only the first two actions and their order are fixed; a segment may offer more after
        // them.
        EXPECT_EQ(accessibleActions(dark).mid(0, 2), (QStringList{toggle, press}));
        EXPECT_NE(accessible(dark).state().checkable, 0U);

        ASSERT_TRUE(doAccessibleAction(dark, action));
        // Exactly one entry also shows that setting the initial choice of 0 was not reported as a
        // request.
        EXPECT_EQ(asked, std::vector<int>{2});
        EXPECT_EQ(control.selected(), 2);
        EXPECT_EQ(checkedSegments(control), (std::vector<bool>{false, false, true}));

        // Choosing the option already chosen asks again and unchecks nothing.
        ASSERT_TRUE(doAccessibleAction(dark, action));
        // The second request is logged although the selection stays at 2, and the segment must not
        // toggle itself off as a lone checkable button would.
        EXPECT_EQ(asked, (std::vector<int>{2, 2}));
        EXPECT_EQ(checkedSegments(control), (std::vector<bool>{false, false, true}));
        // Deleting a child also takes it out of its parent, so the window will not delete it again
        // and the next round starts without it.
        delete &control;
    }
}

// With an owner that refuses, the request for segment 1 is logged but segment 0 stays checked, so
// the checked state follows the owner's choice and not the click.
TEST_F(AccessibleActionsTest, ASegmentReadsCheckedOnlyOnceItsOwnerShowsTheChoice) {
    SegmentedControl& control = segments(false);
    ASSERT_TRUE(doAccessibleAction(control.segment(1), QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(checkedSegments(control), (std::vector<bool>{true, false, false}));

    // Disabling the whole control must also withdraw the toggle action from its segments.
    control.setEnabled(false);
    EXPECT_FALSE(
        accessibleActions(control.segment(1)).contains(QAccessibleActionInterface::toggleAction()));
}

// Runs one set of checks over several kinds of button. Each case supplies a factory taking the
// parent, so a button is built only when its turn comes and a further kind needs just one more
// entry.
TEST_F(AccessibleActionsTest, PressingAPushControlActsAsAClick) {
    struct Case {
        const char* name;
        std::function<QAbstractButton*(QWidget*)> make;
    };
    const std::vector<Case> cases{
        {"choice row",
         [](QWidget* parent) {
             return new ChoiceRow(
                 "bluetooth", &AppPalette::accentPrimary,
                 [](const AppTexts&) { return fixed("蓝牙传感器"); }, parent);
         }},
        {"icon button",
         [](QWidget* parent) {
             return new IconButton(
                 "close", [](const AppTexts&) { return fixed("关闭"); }, parent);
         }},
        {"live button",
         [](QWidget* parent) {
             return new LiveButton(
                 LiveButton::Role::filled, [](const AppTexts&) { return fixed("开始"); }, parent);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The button has both a parent and this owner; it is destroyed at the end of each round,
        // ahead of the window, which then no longer lists it as a child.
        std::unique_ptr<QAbstractButton> button(c.make(&models.window));
        button->show();
        int clicks = 0;
        QObject::connect(button.get(), &QAbstractButton::clicked, [&clicks] { ++clicks; });
        EXPECT_EQ(accessible(*button).role(), QAccessible::Button);
        EXPECT_FALSE(accessible(*button).text(QAccessible::Name).isEmpty());
        ASSERT_TRUE(doAccessibleAction(*button, QAccessibleActionInterface::pressAction()));
        // Exactly one click is expected, so an action that fired the signal twice would fail too.
        EXPECT_EQ(clicks, 1);
    }
}

}  // namespace
}  // namespace quorvel
