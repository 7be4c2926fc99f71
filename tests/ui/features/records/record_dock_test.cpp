/*
 * Works the recording dock as a user would: it presses the buttons for single and timed records,
 * then compares the dock's texts and the snack bar with what the recorder holds. Timed runs start
 * through the dialog or directly on the timed recorder, and settle() lets a given time pass. The
 * expected counts include a row taken at the very start of a run. Tests on the fixture's dock give
 * it a size with showIn first; the last test uses the dock inside a dashboard page instead.
 */
#include "ui/features/records/record_dock.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "tests/support/published_models.h"
#include "tests/ui/shown_snack_bar.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/live_button.h"
#include "ui/controls/segmented_control.h"
#include "ui/features/dashboard/dashboard_page.h"
#include "ui/features/records/timed_record_dialog.h"
#include "ui/features/records/timed_record_status.h"
#include "ui/modal/modal_layer.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

QString accessibleName(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

class RecordDockTest : public ::testing::Test {
protected:
    // The window becomes the dock's parent and deletes it, so the fixture keeps a plain pointer.
    // The window has to be shown because isVisible() is false for children of a hidden window.
    RecordDockTest() {
        dock = new RecordDock(&models.window);
        models.window.show();
    }

    // The dock spans the window, as it does below the cards.
    void showIn(int windowWidth) {
        models.window.resize(windowWidth, 600);
        // The dock is placed by hand because no layout manages it here: 520 + 72 ends 8 px above
        // the window's lower edge.
        dock->setGeometry(0, 520, windowWidth, 72);
    }

    // Adds rows straight to the recorder, without the dock's button and its message. The snapshots
    // have no entries, so rows can be counted without any sensor.
    void addRows(std::size_t count) {
        for (std::size_t row = 0; row < count; ++row) {
            models.recorder.addSnapshot(SnapshotRecord{std::chrono::system_clock::now(), {}});
        }
    }

    // Opens the timed recording dialog from the dock's button.
    TimedRecordDialog& openTimedDialog() {
        QTest::mouseClick(&dock->timedButton(), Qt::LeftButton);
        // Layers closed before are deleted later: the open one is the dialog.
        TimedRecordDialog* open = nullptr;
        for (auto* dialog : models.window.findChildren<TimedRecordDialog*>()) {
            if (!ModalLayer::of(*dialog)->isClosing()) {
                open = dialog;
            }
        }
        [&] { ASSERT_NE(open, nullptr); }();
        return *open;
    }

    // Starts a run through the dialog: the interval's segment and the row limit's (0: none).
    void startTimedRun(int intervalIndex, int limitIndex) {
        TimedRecordDialog& dialog = openTimedDialog();
        QTest::mouseClick(&dialog.intervalControl().segment(intervalIndex), Qt::LeftButton);
        QTest::mouseClick(&dialog.rowLimitControl().segment(limitIndex), Qt::LeftButton);
        QTest::mouseClick(&dialog.startButton(), Qt::LeftButton);
        QApplication::processEvents();
    }

    PublishedModels models{{.windowHost = true}};
    RecordDock* dock;
};

TEST_F(RecordDockTest, TextsCarryTheCountInEitherLanguageAndWidth) {
    // Widths 719 and 720 stand on either side of the narrow limit: below it the records button
    // loses its count and the badge goes.
    const struct {
        bool english;
        int width;
        std::size_t rows;
        const char* subtitle;
        const char* records;
        bool badge;
    } cases[] = {
        {false, 1000, 0, "点击右侧按钮，记录当前一组读数", "记录表 0", true},
        {false, 1000, 2, "已记录 2 组读数", "记录表 2", true},
        {true, 1000, 2, "2 snapshots recorded", "Records 2", true},
        {true, 719, 2, "2 snapshots recorded", "Records", false},
        {false, 719, 0, "点击右侧按钮，记录当前一组读数", "记录表", false},
        {true, 720, 0, "Click the button to record the current readings", "Records 0", true},
    };
    // One dock serves all the cases, so each sets rows, language and width anew. This also checks
    // that the texts follow a change of language on a dock that is already showing.
    for (const auto& testCase : cases) {
        models.recorder.clear();
        addRows(testCase.rows);
        models.locale->setEnglish(testCase.english);
        showIn(testCase.width);
        EXPECT_EQ(dock->title(), testCase.english ? "Single snapshot" : "单次记录");
        EXPECT_EQ(dock->subtitle(), QString::fromUtf8(testCase.subtitle));
        EXPECT_EQ(dock->recordsButton().text(), QString::fromUtf8(testCase.records));
        EXPECT_EQ(dock->recordButton().text(), testCase.english ? "Record once" : "记录一次");
        EXPECT_EQ(dock->showsBadge(), testCase.badge) << testCase.width;
        // Ties the widths in the table to the constant, so moving the limit without adjusting the
        // cases fails here.
        EXPECT_EQ(dock->isNarrow(), testCase.width < RecordDock::narrowBelow);
    }
}

TEST_F(RecordDockTest, RecordOnceSaysWhatHappened) {
    showIn(1000);
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    // Without sensors there is nothing to record: the press is answered with a message and adds no
    // row.
    EXPECT_EQ(shownSnackBarText(models.window), "还没有可记录的读数");
    EXPECT_TRUE(models.recorder.isEmpty());

    models.addDemoSensors(2);
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    // Both presses used two sensors, yet the number is 2 and not 4: it counts the rows in the
    // table, not the single values.
    EXPECT_EQ(shownSnackBarText(models.window), "已记录 2 组读数");
    EXPECT_EQ(dock->subtitle(), "已记录 2 组读数");

    models.locale->setEnglish(true);
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    EXPECT_EQ(shownSnackBarText(models.window), "Recorded 3 readings");
    EXPECT_EQ(dock->subtitle(), "3 snapshots recorded");
}

TEST_F(RecordDockTest, AStoreThatFailsIsSaidOnceAndRecordingGoesOn) {
    showIn(1000);
    models.addDemoSensors(1);
    models.lessonDatabase->failure = "磁盘已满";
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    // The first row that cannot be stored brings the warning in place of the usual count, but the
    // row stays in memory.
    EXPECT_EQ(shownSnackBarText(models.window),
              "记录无法自动保存（磁盘已满），数据仅保留在本次会话中，下一节课会再次尝试保存。");
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    // The store still fails, but the second press gets the ordinary message, so the warning comes
    // once per lesson and not once per row.
    EXPECT_EQ(shownSnackBarText(models.window), "已记录 2 组读数");
    EXPECT_EQ(models.recorder.records().size(), 2U);

    // The next lesson tries the store again and says nothing while it works.
    models.lessonDatabase->failure.reset();
    // Clearing ends the lesson, and the next row begins a new one. Lifting the failure alone would
    // not show that the store is tried again.
    models.recorder.clear();
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    EXPECT_EQ(shownSnackBarText(models.window), "已记录 1 组读数");
    // The last stored lesson holds just the new row; the two rows recorded while the store failed
    // are not part of it.
    EXPECT_EQ(models.lessonDatabase->stored.rbegin()->second.rows.size(), 1U);
}

TEST_F(RecordDockTest, AFullRecorderSaysNothingWasRecordedAndWhy) {
    showIn(1000);
    models.addDemoSensors(1);
    // Fills the table to its limit directly, so that the one press below is the first to be
    // refused.
    addRows(DataRecorder::maxRecords);

    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    EXPECT_EQ(models.recorder.records().size(), DataRecorder::maxRecords);
    EXPECT_EQ(shownSnackBarText(models.window),
              "记录表已满（5000 组），本次未记录。请先导出 CSV 并清空记录。");
    EXPECT_EQ(dock->subtitle(), "已记录 5000 组读数");
}

TEST_F(RecordDockTest, ATimedRunStartsFromTheDockShowsItsProgressAndStops) {
    showIn(1000);
    models.addDemoSensors(1);
    // Taken before the run starts, to compare with the sizes while the status is showing.
    const QSize recordsSize = dock->recordsButton().size();
    const QSize recordSize = dock->recordButton().size();
    EXPECT_FALSE(dock->timedStatus().isVisible());

    startTimedRun(2, 0);
    // A closed layer is deleted later, so it may still be found here; it then has to be closing
    // already.
    EXPECT_TRUE(models.window.findChildren<ModalLayer*>().isEmpty() ||
                models.window.findChild<ModalLayer*>()->isClosing());
    EXPECT_TRUE(models.timedRecorder.isRunning());
    EXPECT_EQ(models.timedRecorder.interval(), 2s);
    EXPECT_FALSE(dock->timedButton().isVisible());
    EXPECT_TRUE(dock->timedStatus().isVisible());
    // The first row is taken at the start, without waiting for an interval to pass.
    EXPECT_EQ(dock->timedStatus().text(), "每 2 秒 · 已记录 1 行");

    models.settle(4s);
    // Rows at 0, 2 and 4 seconds make three.
    EXPECT_EQ(dock->timedStatus().text(), "每 2 秒 · 已记录 3 行");
    EXPECT_EQ(dock->subtitle(), "已记录 3 组读数");
    // A single record during the run adds its row and leaves the run's count alone.
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    EXPECT_EQ(shownSnackBarText(models.window), "已记录 4 组读数");
    EXPECT_EQ(dock->timedStatus().text(), "每 2 秒 · 已记录 3 行");
    // The dock's own buttons keep their texts and sizes while the run shows.
    QApplication::processEvents();
    EXPECT_EQ(dock->recordsButton().text(), "记录表 4");
    // Only the height is compared: the text went from "记录表 0" to "记录表 4", and the digits may
    // differ in width.
    EXPECT_EQ(dock->recordsButton().height(), recordsSize.height());
    EXPECT_EQ(dock->recordButton().size(), recordSize);

    QTest::mouseClick(&dock->timedStatus().stopButton(), Qt::LeftButton);
    EXPECT_FALSE(models.timedRecorder.isRunning());
    EXPECT_EQ(shownSnackBarText(models.window), "定时记录已停止，共记录 3 行");
    EXPECT_TRUE(dock->timedButton().isVisible());
    EXPECT_FALSE(dock->timedStatus().isVisible());
    models.settle(10s);
    // At one row every 2 s, ten more seconds would have added rows if the run were still going.
    // The four are three timed rows and one single record.
    EXPECT_EQ(models.recorder.records().size(), 4U);
}

TEST_F(RecordDockTest, ATimedRunThatEndsByItselfSaysWhy) {
    struct Case {
        const char* what;
        std::size_t rowsBefore;
        int limitIndex;
        const char* message;
    };
    const std::vector<Case> cases{
        {"rows asked for", 0, 1, "定时记录完成，共记录 10 行"},
        {"recorder full", DataRecorder::maxRecords - 3, 0,
         "记录表已满（5000 组），定时记录已停止。请先导出 CSV 并清空记录。"},
    };
    showIn(1000);
    models.addDemoSensors(1);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        models.recorder.clear();
        addRows(testCase.rowsBefore);
        startTimedRun(0, testCase.limitIndex);
        // At 0.5 s per row, ten rows are done after 4.5 s, so 20 s is ample for both cases.
        models.settle(20s);
        EXPECT_FALSE(models.timedRecorder.isRunning());
        EXPECT_EQ(shownSnackBarText(models.window), QString::fromUtf8(testCase.message));
        EXPECT_TRUE(dock->timedButton().isVisible());
    }
}

TEST_F(RecordDockTest, ATimedRunGoesOnWhileTheWindowIsHidden) {
    showIn(1000);
    models.addDemoSensors(1);
    startTimedRun(1, 0);
    models.window.hide();
    models.settle(60s);
    // One row at the start and one for each of the 60 seconds. The count is checked while the
    // window is still hidden, so the rows cannot have been made up for on showing it.
    EXPECT_EQ(models.recorder.records().size(), 61U);
    models.window.show();
    QApplication::processEvents();
    EXPECT_EQ(dock->timedStatus().text(), "每 1 秒 · 已记录 61 行");
}

TEST_F(RecordDockTest, TheDialogRemembersTheIntervalAndNamesEveryChoice) {
    showIn(1000);
    TimedRecordDialog& dialog = openTimedDialog();
    EXPECT_EQ(dialog.intervalControl().selected(), 1) << "1 s until a choice is made";
    EXPECT_EQ(dialog.rowLimitControl().selected(), 0);
    QTest::mouseClick(&dialog.intervalControl().segment(5), Qt::LeftButton);
    EXPECT_EQ(dialog.intervalControl().selected(), 5);
    // The choice is written as soon as the segment is pressed, before any run starts, and in
    // milliseconds: 30 s is 30000.
    EXPECT_EQ(models.store->writes.back(), "app.record_interval_ms=30000");

    struct Language {
        bool english;
        const char* firstInterval;
        const char* noLimit;
        const char* tenRows;
        const char* start;
    };
    const std::vector<Language> languages{
        {false, "0.5 秒", "不限", "10 行", "开始"},
        {true, "0.5 s", "No limit", "10 rows", "Start"},
    };
    for (const auto& language : languages) {
        // The dialog stays open while the language changes, so its texts have to follow without
        // being built again.
        models.locale->setEnglish(language.english);
        // The segment shows a bare number in both languages; the unit is found only in the
        // accessible name, which is why both are checked.
        EXPECT_EQ(dialog.intervalControl().segment(0).text(), "0.5");
        EXPECT_EQ(accessibleName(dialog.intervalControl().segment(0)), language.firstInterval);
        EXPECT_EQ(accessibleName(dialog.rowLimitControl().segment(0)), language.noLimit);
        EXPECT_EQ(accessibleName(dialog.rowLimitControl().segment(1)), language.tenRows);
        EXPECT_EQ(dialog.startButton().text(), language.start);
    }

    // Dismissed, it starts nothing; opened again, it shows the remembered interval.
    QTest::keyClick(&dialog.intervalControl().segment(5), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(models.timedRecorder.isRunning());
    // The 30 s choice survives although the dialog was dismissed without starting a run.
    EXPECT_EQ(openTimedDialog().intervalControl().selected(), 5);
}

TEST_F(RecordDockTest, TheTimedControlsAreNamedInTheInterfaceLanguage) {
    showIn(1000);
    models.addDemoSensors(1);
    EXPECT_EQ(accessibleName(dock->timedButton()), "定时记录");
    EXPECT_EQ(dock->timedButton().toolTip(), "定时记录");
    // Started on the recorder itself, so the dock has to notice a run that did not come from its
    // dialog. With a limit of 20 the status shows the rows as a share, 1/20.
    models.timedRecorder.start(500ms, 20);
    QApplication::processEvents();
    EXPECT_EQ(accessibleName(dock->timedStatus()), "每 0.5 秒 · 已记录 1/20 行");
    EXPECT_EQ(accessibleName(dock->timedStatus().stopButton()), "停止定时记录");

    models.locale->setEnglish(true);
    EXPECT_EQ(accessibleName(dock->timedStatus()), "Every 0.5 s · 1 of 20 rows");
    EXPECT_EQ(accessibleName(dock->timedStatus().stopButton()), "Stop timed recording");
    models.timedRecorder.stop();
    EXPECT_EQ(accessibleName(dock->timedButton()), "Timed recording");
    // Stopping on the recorder also brings the dock's message, just as the stop button does.
    EXPECT_EQ(shownSnackBarText(models.window), "Timed recording stopped: 1 rows recorded");
}

// The timed controls take their room from the title alone: the dock needs no more width than
// its own buttons, whether a run shows or not, so the dashboard's least window stays as it was.
// There a run fits beside the buttons, which keep their full size, and the title keeps some room.
TEST_F(RecordDockTest, TheNarrowDockFitsARunInEitherLanguage) {
    // The page brings a dock of its own, and the checks below use that one, not the fixture's. The
    // window owns the page.
    auto* page = new DashboardPage(&models.window);
    models.addDemoSensors(1);
    const QSize least(static_cast<int>(DashboardPage::emptyMinimum.width),
                      static_cast<int>(DashboardPage::emptyMinimum.height));
    models.window.resize(least);
    // The page is sized by hand as well, since resizing the window does not resize a child that
    // has no layout.
    page->setGeometry(QRect(QPoint(0, 0), least));
    page->show();
    RecordDock& pageDock = page->dock();
    // Four gaps of 12 px and the least widths of the two buttons: with buttons of 80 and 90 px the
    // dock would need 48 + 170 = 218 px. The timed control is left out on purpose.
    const auto buttonsOnly = [&pageDock] {
        return 12 + 12 + 12 + pageDock.recordsButton().minimumSizeHint().width() + 12 +
               pageDock.recordButton().minimumSizeHint().width();
    };
    // Idle comes first because the run started in the second round is not stopped again.
    for (const bool running : {false, true}) {
        if (running) {
            models.timedRecorder.start(500ms);
            // Nine seconds at 0.5 s give 19 rows, so the controls are measured with a count of two
            // digits.
            models.settle(9s);
        }
        for (const bool english : {false, true}) {
            SCOPED_TRACE(english ? "en" : "zh");
            SCOPED_TRACE(running ? "running" : "idle");
            models.locale->setEnglish(english);
            QApplication::processEvents();
            ASSERT_TRUE(pageDock.isNarrow());
            EXPECT_EQ(pageDock.minimumSizeHint().width(), buttonsOnly());
            // The cast gives both branches the common type QWidget; the status and the button are
            // of different classes.
            QWidget& timed =
                running ? static_cast<QWidget&>(pageDock.timedStatus()) : pageDock.timedButton();
            ASSERT_TRUE(timed.isVisible());
            const QRect inside = pageDock.rect().adjusted(12, 0, -12, 0);
            for (QWidget* control : std::initializer_list<QWidget*>{
                     &timed, &pageDock.recordsButton(), &pageDock.recordButton()}) {
                // Mapped into the dock's coordinates, because a control's own position is relative
                // to its direct parent, which need not be the dock.
                const QRect placed(control->mapTo(&pageDock, QPoint(0, 0)), control->size());
                EXPECT_TRUE(inside.contains(placed)) << control->objectName().toStdString();
                // Being inside the dock is not enough: a control squeezed below its size hint
                // would cut off its text.
                EXPECT_GE(control->width(), control->sizeHint().width())
                    << control->objectName().toStdString();
            }
            // Probes the left end of the dock at half height, where the title stands. childAt
            // returns null if no child is there, and that would mean the title has been pushed
            // out.
            const QWidget* caption = pageDock.childAt(24, pageDock.height() / 2);
            ASSERT_NE(caption, nullptr);
            EXPECT_GE(caption->width(), 24);
        }
    }
}

}  // namespace
}  // namespace quorvel
