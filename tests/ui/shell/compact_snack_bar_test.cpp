#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "tests/support/published_models.h"
#include "ui/shell/compact_snack_bar.h"

namespace quorvel {
namespace {

QList<QWidget*> shownSnackBars(QWidget& window) {
    QList<QWidget*> shown;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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
    EXPECT_EQ(geometry.bottom(), 600 - 12 - 1);

    QTest::qWait(400);
    EXPECT_TRUE(shownSnackBars(window).isEmpty());
}

TEST(CompactSnackBarTest, ANarrowWindowKeepsItInside) {
    PublishedModels published;
    QWidget& window = published.window;
    window.resize(300, 200);
    window.show();
    showCompactSnackBar(window, "narrow");
    const auto shown = shownSnackBars(window);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front()->geometry().left(), 16);
    EXPECT_EQ(shown.front()->geometry().right(), 300 - 16 - 1);
}

}  // namespace
}  // namespace quorvel
