/*
 * Drives a canvas of cards with synthetic mouse events and compares the cards' positions with the
 * grid the canvas itself computed. A gesture starts with a press on a card, its button or its
 * resize grip, goes on through moves that lift or grow the card, and ends with a release that
 * leaves a placement stored. Cards without a stored placement are laid out around those that have
 * one. Besides positions, the tests watch the stored placements and the override cursor, which
 * belongs to the whole application and so outlives a single canvas.
 */
#include "ui/features/canvas/sensor_canvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsEffect>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QVariantAnimation>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "l10n/app_texts.h"
#include "tests/support/published_models.h"
#include "tests/support/stand_in_card.h"
#include "ui/features/canvas/canvas_slot.h"
#include "ui/features/canvas/resize_handle.h"
#include "ui/shell/qt_string.h"

namespace quorvel {
namespace {

// Starts from four sensors in a canvas 1000 wide, which gives three columns: A, B and C in row 0
// and D alone at (0,1). Cells (1,1) and (2,1) are empty, and the tests use them as drop targets.
class SensorCanvasTest : public ::testing::Test {
protected:
    // Without animation unless a test asks for it, so that cards are where the layout says.
    explicit SensorCanvasTest(bool animate = false) : models(animate) {
        root.setGeometry(100, 100, 1000, 700);
        canvas = new SensorCanvas(
            [](const std::shared_ptr<SensorController>& sensor, std::function<void()> onRemove,
               QWidget* parent) { return new StandInCard(sensor, std::move(onRemove), parent); },
            [this](const std::string& id) { removed.push_back(id); }, &root);
        canvas->setGeometry(0, 0, 1000, 700);
        for (const char* id : {"A", "B", "C", "D"}) {
            sensors.push_back(idleSensor(models.loop, id, std::string("Sensor ") + id));
        }
        canvas->setSensors(sensors);
        root.show();
    }

    // Override cursors form a stack in the application. A test that stops at a failed ASSERT in
    // the middle of a drag would leave the closed hand there, and later tests that expect no
    // override cursor would fail too.
    ~SensorCanvasTest() override {
        while (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    }

    // The id must belong to a shown sensor, because the pointer is dereferenced unchecked. For a
    // card that may be gone, ask canvas->cardOf, which returns null.
    StandInCard& card(const std::string& id) const {
        return *static_cast<StandInCard*>(canvas->cardOf(id));
    }
    CanvasSlot& slot(const std::string& id) const {
        return *static_cast<CanvasSlot*>(card(id).parentWidget());
    }
    const Grid& grid() const { return *canvas->state().grid(); }
    // Rounds the edges and takes the size from their difference; rounding the width by itself
    // could be off by a pixel. With three columns in 1000, cells are 310.67 wide: column 0 runs
    // from 20 to 331 and is 311 wide, column 1 from 345 to 655 and is 310 wide.
    QRect cellRect(const SensorPlacement& placement) const {
        const GridRect rect = grid().rectOf(placement);
        const QPoint topLeft(static_cast<int>(std::lround(rect.left)),
                             static_cast<int>(std::lround(rect.top)));
        const QPoint end(static_cast<int>(std::lround(rect.left + rect.width)),
                         static_cast<int>(std::lround(rect.top + rect.height)));
        return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
    }
    // The distance between the same points of two neighbouring cells, in whole pixels. It depends
    // on the current grid, so a value taken before a resize no longer fits afterwards.
    QPoint cellPitch() const {
        return {static_cast<int>(std::lround(grid().cellWidth + grid().gap)),
                static_cast<int>(std::lround(grid().cellHeight + grid().gap))};
    }

    // Mouse events as the window system delivers them: every event of a gesture goes to the
    // widget pressed first, with positions given in canvas coordinates.
    void send(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        // The position goes through global coordinates because the target may itself be moving:
        // the local position is worked out afresh for each event, from where the widget is now. A
        // move names no button as its cause, and `buttons` holds what is still down after the
        // event, hence none on a release.
        const QPointF global = canvas->mapToGlobal(QPointF(at));
        QMouseEvent event(type, target.mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
    void press(QWidget& target, QPoint at) {
        send(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    }
    void moveTo(QWidget& target, QPoint at) { send(target, QEvent::MouseMove, at, Qt::LeftButton); }
    void release(QWidget& target, QPoint at) {
        send(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // Presses at `from`, moves to `to` in a few steps and, unless told otherwise, releases.
    void drag(QWidget& target, QPoint from, QPoint to, bool finish = true) {
        press(target, from);
        for (int step = 1; step <= 4; ++step) {
            // The fourth step lands exactly on `to`, so an unfinished drag already shows the state
            // at the drop point.
            moveTo(target, from + (to - from) * step / 4);
        }
        if (finish) {
            release(target, to);
        }
    }
    // A point on the card's panel away from its button and its grip.
    QPoint panelPoint(const std::string& id) const {
        // The offset is the same in all cards, so dragging from one card's point to another's
        // moves the card by exactly the distance between their corners.
        return slot(id).geometry().topLeft() + QPoint(120, 30);
    }
    QPoint gripPoint(const std::string& id) const {
        const ResizeHandle& grip = slot(id).grip();
        return slot(id).geometry().topLeft() + grip.geometry().center();
    }

    // Must stay the first member: `root` refers to its window, and the constructor takes the loop
    // from it for the sensors.
    PublishedModels models;
    QWidget& root = models.window;
    SensorCanvas* canvas = nullptr;
    std::vector<std::shared_ptr<SensorController>> sensors;
    std::vector<std::string> removed;
};

TEST_F(SensorCanvasTest, PlacesOneCardPerSensorInItsCell) {
    ASSERT_EQ(grid().columns, 3);
    const std::vector<std::pair<std::string, SensorPlacement>> expected{
        {"A", {0, 0, 1, 1}}, {"B", {1, 0, 1, 1}}, {"C", {2, 0, 1, 1}}, {"D", {0, 1, 1, 1}}};
    for (const auto& [id, placement] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(slot(id).geometry(), cellRect(placement));
        EXPECT_EQ(card(id).geometry(), QRect(QPoint(), slot(id).size()));
        EXPECT_TRUE(card(id).isVisible());
    }
}

TEST_F(SensorCanvasTest, DropOnAnEmptyCellMovesTheCardAndTheOthersCloseUp) {
    const QPoint start = panelPoint("A");
    const QPoint target = start + QPoint(2 * cellPitch().x(), cellPitch().y());
    drag(card("A"), start, target, false);

    // While dragged: lifted, following the pointer, without its grip, the closed hand shown.
    EXPECT_EQ(canvas->state().dropTarget(), (SensorPlacement{2, 1, 1, 1}));
    // The slot moves by the pointer's full travel and does not snap to the target cell; only the
    // drop target is in whole cells.
    EXPECT_EQ(slot("A").geometry().topLeft(), cellRect({0, 0, 1, 1}).topLeft() + (target - start));
    EXPECT_EQ(slot("A").size(), cellRect({0, 0, 1, 1}).size());
    EXPECT_NE(slot("A").graphicsEffect(), nullptr);
    EXPECT_FALSE(slot("A").grip().isVisible());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
    EXPECT_EQ(slot("B").cursor().shape(), Qt::OpenHandCursor);
    // Nothing gives way during the drag. The other cards move once the drop is made.
    EXPECT_EQ(slot("B").geometry(), cellRect({1, 0, 1, 1}));

    release(card("A"), target);
    // Only the dragged card gets a stored placement. B, C and D are still automatic and fill
    // (0,0), (1,0) and (2,0) in list order.
    EXPECT_EQ(canvas->state().placements(), (PlacementMap{{"A", {2, 1, 1, 1}}}));
    EXPECT_EQ(slot("A").geometry(), cellRect({2, 1, 1, 1}));
    EXPECT_EQ(slot("B").geometry(), cellRect({0, 0, 1, 1}));
    EXPECT_EQ(slot("C").geometry(), cellRect({1, 0, 1, 1}));
    EXPECT_EQ(slot("D").geometry(), cellRect({2, 0, 1, 1}));
    EXPECT_EQ(slot("A").graphicsEffect(), nullptr);
    EXPECT_TRUE(slot("A").grip().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(canvas->state().dropTarget());
}

TEST_F(SensorCanvasTest, DropOnAnotherCardSwapsThem) {
    // The two panel points differ by exactly one card position, so A ends up squarely over B's
    // cell.
    drag(card("A"), panelPoint("A"), panelPoint("B"));
    EXPECT_EQ(slot("A").geometry(), cellRect({1, 0, 1, 1}));
    EXPECT_EQ(slot("B").geometry(), cellRect({0, 0, 1, 1}));
}

TEST_F(SensorCanvasTest, RefusedSwapRelocatesTheCardInTheWay) {
    canvas->setSensors({sensors[0], sensors[1], sensors[2]});
    root.resize(700, 700);
    // The canvas is resized by hand along with its window. At 700 there are two columns, with A
    // and B in row 0 and C at (0,1).
    canvas->resize(700, 700);
    ASSERT_EQ(grid().columns, 2);
    // B onto C's cell swaps them; then B grows to two columns at (0,1).
    drag(card("B"), panelPoint("B"), panelPoint("C"));
    drag(slot("B").grip(), gripPoint("B"), gripPoint("B") + QPoint(cellPitch().x(), 0));
    ASSERT_EQ(slot("B").geometry(), cellRect({0, 1, 2, 1}));

    // C onto B: a swap would put B past the last column, so B moves to the first place it fits.
    drag(card("C"), panelPoint("C"), panelPoint("B"));
    // C came from (1,0), and B is two columns wide, so it would need column 2 there. A has no
    // stored placement and does not hold (0,0) against B; it is laid out last, in the cell left at
    // (1,1).
    EXPECT_EQ(slot("B").geometry(), cellRect({0, 0, 2, 1}));
    EXPECT_EQ(slot("C").geometry(), cellRect({0, 1, 1, 1}));
    EXPECT_EQ(slot("A").geometry(), cellRect({1, 1, 1, 1}));
}

TEST_F(SensorCanvasTest, ResizeGoesOnFromTheLastAcceptedStepAfterARefusedOne) {
    drag(card("D"), panelPoint("D"), panelPoint("D") + QPoint(cellPitch().x(), 0));
    drag(slot("D").grip(), gripPoint("D"), gripPoint("D") + QPoint(cellPitch().x(), 0));
    // D now covers columns 1 and 2, and the second of these disappears when the canvas shrinks to
    // two columns.
    ASSERT_EQ(canvas->state().placements(), (PlacementMap{{"D", {1, 1, 2, 1}}}));

    // Narrower: D's stored placement now reaches past the last column, which refuses every step
    // that keeps it; growing over D's cells moves D and is accepted. A refused step is dropped.
    canvas->resize(700, 700);
    ASSERT_EQ(grid().columns, 2);
    ResizeHandle& grip = slot("A").grip();
    const QPoint from = gripPoint("A");
    // Taken once before the press, so that all moves of the gesture are multiples of the same
    // distance.
    const QPoint pitch = cellPitch();
    press(grip, from);
    moveTo(grip, from + pitch);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(slot("A").geometry(), cellRect({0, 0, 2, 2}));
    EXPECT_EQ(slot("D").geometry(), cellRect({0, 2, 2, 1}));
    // Asks for 1 × 2, which leaves D's stored cell (1,1) alone. D would therefore keep its span
    // past the last column, and the step is refused; A stays at the accepted 2 × 2.
    moveTo(grip, from + QPoint(0, pitch.y()));
    EXPECT_EQ(slot("A").geometry(), cellRect({0, 0, 2, 2}));
    // Had the refused step counted, this would ask for 1 x 3, which is refused too.
    moveTo(grip, from + QPoint(0, 2 * pitch.y()));
    // The move back by one column was dropped with the refused step, so only the new row is added
    // to 2 × 2. The card is now two columns wide although the pointer is back under its first
    // column. D gives way to the first row below A.
    EXPECT_EQ(slot("A").geometry(), cellRect({0, 0, 2, 3}));
    EXPECT_EQ(slot("D").geometry(), cellRect({0, 3, 2, 1}));
    release(grip, from + QPoint(0, 2 * pitch.y()));
    EXPECT_EQ(canvas->state().placements(),
              (PlacementMap{{"D", {0, 3, 2, 1}}, {"A", {0, 0, 2, 3}}}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SensorCanvasTest, TapsOnACardsButtonStayTapsUntilThePointerTravels) {
    QPushButton& button = card("B").button();
    const QPoint onButton = slot("B").geometry().topLeft() + button.geometry().center();
    press(button, onButton);
    release(button, onButton);
    EXPECT_EQ(card("B").taps(), 1);
    // A plain tap must not store a placement, or the card would be pinned to its cell and stop
    // closing up with the others.
    EXPECT_TRUE(canvas->state().placements().empty());

    // The same press turns into a drag of the whole card once the pointer travels. The button has
    // to be let go without a click, so the count stays at 1 and B lands one row down.
    drag(button, onButton, onButton + QPoint(0, cellPitch().y()));
    EXPECT_EQ(card("B").taps(), 1);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(slot("B").geometry(), cellRect({1, 1, 1, 1}));
}

// A card's menu is its child but a window of its own: dragging over its items is not dragging
// the card.
TEST_F(SensorCanvasTest, APressInACardsMenuNeverDragsTheCard) {
    auto* menu = new QMenu(&card("A"));
    menu->addAction(QStringLiteral("闪烁定位"));
    menu->popup(root.mapToGlobal(panelPoint("A")));
    const QPoint item = canvas->mapFromGlobal(
        menu->mapToGlobal(menu->actionGeometry(menu->actions().front()).center()));
    // 600 pixels are nearly two columns, far enough to move A to another cell if the press were
    // taken for a drag of the card.
    drag(*menu, item, item + QPoint(600, 0));
    EXPECT_FALSE(slot("A").dragging());
    EXPECT_FALSE(slot("A").lifted());
    EXPECT_EQ(slot("A").geometry(), cellRect({0, 0, 1, 1}));
    EXPECT_TRUE(canvas->state().placements().empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    delete menu;
}

// The window system or Qt may hand the release to another widget than the one pressed: a popup
// that grabbed the mouse, a widget that took the grab, or none at all when it went to another
// application and only a move without the button tells.
TEST_F(SensorCanvasTest, AGestureEndsWithTheReleaseWhereverItLands) {
    QMenu popup(&root);
    popup.addAction(QStringLiteral("闪烁定位"));
    struct Case {
        const char* name;
        std::function<void(QPoint at)> release;
    };
    // Each case ends the same drag of D in a different way. The last sends no release at all, just
    // a move with no button down, and that has to end the gesture too.
    const std::vector<Case> cases{
        {"another card", [&](QPoint at) { release(card("B"), at); }},
        {"the canvas", [&](QPoint at) { release(*canvas, at); }},
        {"a popup",
         [&](QPoint at) {
             popup.popup(root.mapToGlobal(at));
             release(popup, at);
             popup.hide();
         }},
        {"nowhere", [&](QPoint at) { send(root, QEvent::MouseMove, at, Qt::NoButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint start = panelPoint("D");
        const QPoint target = start + QPoint(cellPitch().x(), 0);
        drag(card("D"), start, target, false);
        ASSERT_TRUE(slot("D").lifted());
        c.release(target);
        EXPECT_FALSE(slot("D").dragging());
        EXPECT_FALSE(slot("D").lifted());
        EXPECT_EQ(slot("D").graphicsEffect(), nullptr);
        EXPECT_EQ(slot("D").geometry(), cellRect({1, 1, 1, 1})) << "dropped where released";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Back to where it came from, for the next case.
        drag(card("D"), target, start);
        // An ASSERT, because the next case would otherwise start its drag from the wrong cell.
        ASSERT_EQ(slot("D").geometry(), cellRect({0, 1, 1, 1}));
    }

    ResizeHandle& grip = slot("A").grip();
    press(grip, gripPoint("A"));
    moveTo(grip, gripPoint("A") + QPoint(cellPitch().x(), 0));
    ASSERT_TRUE(grip.resizing());
    release(card("C"), gripPoint("A") + QPoint(cellPitch().x(), 0));
    EXPECT_FALSE(grip.resizing());
    ASSERT_NE(canvas->state().placements().find("A"), nullptr);
    // Looks up A alone, since the cases above have left a stored placement for D in the map as
    // well.
    EXPECT_EQ(*canvas->state().placements().find("A"), (SensorPlacement{0, 0, 2, 1}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SensorCanvasTest, CardsKeepTheirWidgetsWhileOthersComeAndGo) {
    QPointer<QWidget> a = &card("A");
    QPointer<QWidget> b = &card("B");
    card("B").button().setText("kept");
    canvas->setSensors({sensors[0], sensors[2], sensors[3]});
    // The removed card is deleted later, through a posted event. No event loop is running here, so
    // the event is delivered by hand before the QPointer is expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(canvas->cardOf("B"), nullptr);
    EXPECT_EQ(&card("A"), a.data());
    EXPECT_EQ(slot("C").geometry(), cellRect({1, 0, 1, 1}));

    sensors.push_back(idleSensor(models.loop, "E", "Sensor E"));
    canvas->setSensors({sensors[0], sensors[2], sensors[3], sensors[4]});
    EXPECT_EQ(&card("A"), a.data());
    // The list is now A, C, D, E: the first three fill row 0 and E starts row 1.
    EXPECT_EQ(slot("E").geometry(), cellRect({0, 1, 1, 1}));

    card("C").remove();
    EXPECT_EQ(removed, (std::vector<std::string>{"C"}));
}

TEST_F(SensorCanvasTest, NewResetEpochReturnsToTheAutomaticLayout) {
    drag(card("A"), panelPoint("A"),
         panelPoint("A") + QPoint(2 * cellPitch().x(), cellPitch().y()));
    // The drag above left A stored at (2,1). An epoch other than the current one clears all stored
    // placements, and the cards return to list order.
    canvas->setResetEpoch(1);
    EXPECT_TRUE(canvas->state().placements().empty());
    EXPECT_EQ(slot("A").geometry(), cellRect({0, 0, 1, 1}));
    EXPECT_EQ(slot("D").geometry(), cellRect({0, 1, 1, 1}));
}

TEST_F(SensorCanvasTest, GripSitsInTheCornerAndSaysWhatItDoes) {
    const ResizeHandle& grip = slot("A").grip();
    // A square of 44 pixels kept 2 pixels away from the right and bottom edges, hence the offset
    // of 46.
    EXPECT_EQ(grip.geometry(), QRect(slot("A").width() - 46, slot("A").height() - 46, 44, 44));
    EXPECT_EQ(grip.cursor().shape(), Qt::SizeFDiagCursor);
    const QString text = qs(resizeCardTooltip);
    EXPECT_EQ(text, QStringLiteral("拖动调整卡片大小"));
    EXPECT_EQ(grip.toolTip(), text);
    EXPECT_EQ(grip.accessibleName(), text);
}

TEST_F(SensorCanvasTest, KeyboardFocusReachesTheCards) {
    root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
    card("A").button().setFocus();
    QTest::keyClick(&card("A").button(), Qt::Key_Tab);
    // Tab goes from A's button straight to B's slot, so A's grip is not a stop on the way. The
    // slot itself takes the focus, which is why it carries the sensor's name for screen readers.
    EXPECT_EQ(QApplication::focusWidget(), &slot("B"));
    EXPECT_EQ(slot("B").accessibleName(), QStringLiteral("Sensor B"));
}

TEST_F(SensorCanvasTest, DropOutlineIsDrawnBeneathTheCardsAtTheTarget) {
    const QPoint start = panelPoint("A");
    // The pointer goes two rows down, but the grid has two rows, so the target stays in row 1. The
    // lifted card follows the pointer further down and leaves the top edge of the outline
    // uncovered for the picture.
    drag(card("A"), start, start + QPoint(cellPitch().x(), cellPitch().y() * 2), false);
    ASSERT_EQ(canvas->state().dropTarget(), (SensorPlacement{1, 1, 1, 1}));
    const QImage picture = canvas->grab().toImage();
    const QColor accent = QColor::fromRgba(appPalette(*canvas).accentPrimary);
    // Cell (2,1) is empty and not the target, so its centre shows the bare canvas.
    const QColor background = picture.pixelColor(cellRect({2, 1, 1, 1}).center());
    const QColor edge =
        picture.pixelColor(cellRect({1, 1, 1, 1}).center().x(), cellRect({1, 1, 1, 1}).top());
    // Sums the differences of the three colour channels. The outline may be blended with what lies
    // under it, so the test asks only that its edge is closer to the accent than the background
    // is.
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    EXPECT_LT(distance(edge, accent), distance(background, accent));
    release(card("A"), start);
}

class AnimatedSensorCanvasTest : public SensorCanvasTest {
protected:
    AnimatedSensorCanvasTest() : SensorCanvasTest(true) {}
};

TEST_F(AnimatedSensorCanvasTest, OtherCardsSettleOverTheAnimationWhileTheDraggedOneFollows) {
    const QPoint start = panelPoint("A");
    const QPoint target = start + QPoint(2 * cellPitch().x(), cellPitch().y());
    drag(card("A"), start, target, false);
    // The dragged card is exactly under the pointer, without animation.
    EXPECT_EQ(slot("A").geometry().topLeft(), cellRect({0, 0, 1, 1}).topLeft() + (target - start));
    release(card("A"), target);

    // The dropped card is animated as well as the one that gives way: A is let go at x = 20 + 2 *
    // 325 = 670, while its cell begins at 669.
    for (const char* id : {"A", "B"}) {
        SCOPED_TRACE(id);
        const QVariantAnimation& animation = slot(id).animation();
        EXPECT_EQ(animation.state(), QAbstractAnimation::Running);
        EXPECT_EQ(animation.duration(), 170);
        EXPECT_EQ(animation.easingCurve().type(), QEasingCurve::OutCubic);
    }
    // Right after the release B is still on its way, which shows that it did not jump to the new
    // cell.
    EXPECT_NE(slot("B").geometry(), cellRect({0, 0, 1, 1}));
    // On a busy machine the last frame comes late: wait for the animations to end, not a time.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return slot("A").animation().state() == QAbstractAnimation::Stopped &&
               slot("B").animation().state() == QAbstractAnimation::Stopped;
    }));
    EXPECT_EQ(slot("A").geometry(), cellRect({2, 1, 1, 1}));
    EXPECT_EQ(slot("B").geometry(), cellRect({0, 0, 1, 1}));
}

}  // namespace
}  // namespace quorvel
