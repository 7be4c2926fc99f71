/*
 * Sends mouse, touch, enter and leave events to widgets that carry a PressableScale and checks the
 * feedback. The tests tell apart whether a widget is pressed or hovered, whether that is shown,
 * and the scale and opacity, whose targets change at once while the current values follow in
 * frames. Each test creates the feedback after its widget, so the feedback is destroyed first.
 */
#include <gtest/gtest.h>

#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

#include "tests/support/published_models.h"
#include "ui/widgets/pressable_scale.h"

namespace quorvel {
namespace {

class PressableScaleTest : public ::testing::Test {
protected:
    PressableScaleTest() {
        // Away from the pointer, so that only the events sent here hover it.
        QCursor::setPos(0, 0);
        window.setGeometry(400, 400, 200, 100);
        button.setGeometry(20, 20, 120, 40);
        window.show();
    }

    // Sent straight to the button, so it has arrived when the call returns and needs no real
    // pointer.
    void enter() {
        QEnterEvent event(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(&button, &event);
    }

    PublishedModels published{true};
    QWidget& window = published.window;
    // Both a member and a child of the window: declared after published, it is destroyed first and
    // leaves its parent, which would otherwise delete it too.
    QPushButton button{"Go", &window};
};

TEST_F(PressableScaleTest, PressShrinksAndReleaseRestoresWithTheClickStillDelivered) {
    PressableScale feedback(button, {.enabled = true, .hoverOpacity = 0.96});
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_TRUE(feedback.shownPressed());
    // At 0.97 the 120 by 40 button is drawn 116.4 by 38.8.
    EXPECT_DOUBLE_EQ(feedback.targetScale(), 0.97);
    // On a busy machine the last frame comes late: wait for the scale, not for a time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(feedback.currentScale() - 0.97) < 1e-9; }));
    EXPECT_NEAR(feedback.currentScale(), 0.97, 1e-9);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_FALSE(feedback.pressed());
    EXPECT_DOUBLE_EQ(feedback.targetScale(), 1.0);
    // On a busy machine the last frame comes late: wait for the scale, not for a time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(feedback.currentScale() - 1.0) < 1e-9; }));
    EXPECT_NEAR(feedback.currentScale(), 1.0, 1e-9);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(PressableScaleTest, MouseHoverFadesAndShowsTheClickCursor) {
    PressableScale feedback(button, {.enabled = true, .hoverOpacity = 0.96});
    enter();
    EXPECT_TRUE(feedback.shownHovered());
    EXPECT_DOUBLE_EQ(feedback.targetOpacity(), 0.96);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(feedback.hovered());
    EXPECT_DOUBLE_EQ(feedback.targetOpacity(), 1.0);
    // The cursor is unset, not replaced by an arrow, so the button takes its parent's again.
    EXPECT_FALSE(button.testAttribute(Qt::WA_SetCursor));
}

TEST_F(PressableScaleTest, ReducedMotionOrDisabledShowsNoFeedback) {
    struct Case {
        bool animate;
        bool enabled;
    };
    for (const Case c :
         {Case{.animate = false, .enabled = true}, Case{.animate = true, .enabled = false}}) {
        // Fresh models, since the fixture's are made with motion on.
        PublishedModels models(c.animate);
        QWidget& holder = models.window;
        holder.setGeometry(400, 400, 200, 100);
        QPushButton other("Other", &holder);
        other.setGeometry(20, 20, 120, 40);
        holder.show();
        PressableScale feedback(other, {.enabled = c.enabled, .hoverOpacity = 0.96});
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&other, &event);
        QTest::mousePress(&other, Qt::LeftButton);
        EXPECT_FALSE(feedback.shownPressed());
        EXPECT_FALSE(feedback.shownHovered());
        EXPECT_DOUBLE_EQ(feedback.currentScale(), 1.0);
        EXPECT_DOUBLE_EQ(feedback.currentOpacity(), 1.0);
        EXPECT_FALSE(other.testAttribute(Qt::WA_SetCursor));
        QTest::mouseRelease(&other, Qt::LeftButton);
    }
}

TEST_F(PressableScaleTest, DisablingWhilePressedClearsThePress) {
    PressableScale feedback(button, {.enabled = true, .hoverOpacity = 1.0});
    QTest::mousePress(&button, Qt::LeftButton);
    // Without a press the checks below would pass for nothing.
    ASSERT_TRUE(feedback.pressed());
    feedback.setEnabled(false);
    EXPECT_FALSE(feedback.pressed());
    EXPECT_DOUBLE_EQ(feedback.targetScale(), 1.0);
    // Only the feedback was disabled; the button is still down and needs its release.
    QTest::mouseRelease(&button, Qt::LeftButton);
}

TEST_F(PressableScaleTest, TouchPressesButNeverHovers) {
    PressableScale feedback(button, {.enabled = true, .hoverOpacity = 0.96});
    // The test owns the device; deleting it unregisters it.
    const std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
    // The temporary sequence sends its events when it is destroyed at the end of the statement, so
    // the press is delivered before the next line. The 0 names the same finger in both calls.
    QTest::touchEvent(&button, touchscreen.get()).press(0, QPoint(10, 10));
    EXPECT_TRUE(feedback.shownPressed());
    EXPECT_FALSE(feedback.shownHovered());
    QTest::touchEvent(&button, touchscreen.get()).release(0, QPoint(10, 10));
    EXPECT_FALSE(feedback.pressed());
}

TEST_F(PressableScaleTest, KeepsTheShadowAndCursorTheWidgetAlreadyHas) {
    auto* card = new QWidget(&window);
    card->setGeometry(150, 10, 40, 30);
    card->setAutoFillBackground(true);
    card->setPalette(QPalette(Qt::blue));
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setColor(Qt::black);
    shadow->setOffset(0, 12);
    // Without blur the shadow keeps hard edges and full black, so single pixels compare exactly.
    shadow->setBlurRadius(0);
    // A widget holds one graphics effect and setting another deletes the first, so feedback that
    // installed its own would lose the shadow.
    card->setGraphicsEffect(shadow);
    PressableScale feedback(*card, {.enabled = true, .hoverOpacity = 1.0});
    card->show();

    // The card covers rows 10 to 39 and its shadow, 12 lower, rows 22 to 51: row 20 is card, row
    // 46 shadow alone, row 5 neither. Column 170 is clear of the button, which ends at 139.
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(170, 20), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(170, 46), QColor(Qt::black)) << "the shadow below the widget";
    EXPECT_NE(shot.pixelColor(170, 5), QColor(Qt::black));

    PressableScale hovering(button, {.enabled = true, .hoverOpacity = 1.0});
    // Set after the feedback is attached, so the cursor to give back cannot be one remembered at
    // construction.
    button.setCursor(Qt::CrossCursor);
    enter();
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.cursor().shape(), Qt::CrossCursor);
}

}  // namespace
}  // namespace quorvel
