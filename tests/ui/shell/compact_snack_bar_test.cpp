/*
 * Shows compact snack bars over a window and checks their replacement, expiry, placement and
 * language. Without a window host the bar is a direct child of the window and is found through its
 * label's object name. With one, the test reads the messages from the host's notices instead.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "l10n/app_texts.h"
#include "tests/support/published_models.h"
#include "ui/logic/locale_controller.h"
#include "ui/shell/compact_snack_bar.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
namespace {

QList<QWidget*> shownSnackBars(QWidget& window) {
    QList<QWidget*> shown;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isVisible() leaves out a bar that is hidden but not yet deleted. It is also false for
        // children of a hidden window, so tests must show the window first.
        if (child->isVisible() && child->findChild<QLabel*>("compactSnackBarText") != nullptr) {
            shown.append(child);
        }
    }
    return shown;
}

QString textOf(QWidget* snackBar) {
    return snackBar->findChild<QLabel*>("compactSnackBarText")->text();
}

TEST(CompactSnackBarTest, ANewMessageReplacesTheShownOneAndExpires) {
    PublishedModels published;
    QWidget& window = published.window;
    window.resize(900, 600);
    window.show();
    showCompactSnackBar(window, "first", std::chrono::milliseconds(5000));
    showCompactSnackBar(window, "second", std::chrono::milliseconds(150));

    auto shown = shownSnackBars(window);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(textOf(shown.front()), "second");
    // Floating 380 wide at the bottom centre, above the window's edge.
    const QRect geometry = shown.front()->geometry();
    EXPECT_EQ(geometry.width(), 380);
    EXPECT_EQ(geometry.left(), (900 - 380) / 2);
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: a gap of 12 below
    // the bar gives 587.
    EXPECT_EQ(geometry.bottom(), 600 - 12 - 1);

    // Longer than the second bar's 150 ms but far shorter than the first one's 5000 ms, so the
    // newer duration must be the one that counts.
    QTest::qWait(400);
    EXPECT_TRUE(shownSnackBars(window).isEmpty());
}

// The desktop program shows them while the window is hidden in the tray.
TEST(CompactSnackBarTest, TheHostingProgramGetsEachMessageInTheLanguageOfTheMoment) {
    PublishedModels published({.windowHost = true});
    QWidget& window = published.window;
    window.show();
    const LocalizedText message = [](const AppTexts& l10n) {
        return qs(l10n.timedRecordingFinished(3));
    };

    showCompactSnackBar(window, message);
    published.locale->setEnglish(true);
    showCompactSnackBar(window, message);
    published.settle();

    // The language changes before settle() runs, yet the first notice is Chinese, so the text is
    // resolved when the bar is requested.
    EXPECT_EQ(published.host->notices,
              (std::vector<std::string>{chineseTexts.timedRecordingFinished(3),
                                        englishTexts.timedRecordingFinished(3)}));
}

TEST(CompactSnackBarTest, ANarrowWindowKeepsItInside) {
    PublishedModels published;
    QWidget& window = published.window;
    window.resize(300, 200);
    window.show();
    showCompactSnackBar(window, "narrow");
    const auto shown = shownSnackBars(window);
    ASSERT_EQ(shown.size(), 1);
    // The usual 380 does not fit into 300, so the bar shrinks to 268 and keeps 16 on either side.
    EXPECT_EQ(shown.front()->geometry().left(), 16);
    EXPECT_EQ(shown.front()->geometry().right(), 300 - 16 - 1);
}

}  // namespace
}  // namespace quorvel
