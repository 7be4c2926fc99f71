/*
 * Checks the record dock's texts, its narrow form and its answer to a press of the record button.
 * Rows come either from `addRows`, straight into the recorder, or from real clicks, which also
 * bring up a snack bar. The dock follows the shared recorder at once, so checks come directly
 * after a change, with no `settle`.
 */
#include "ui/features/dashboard/record_dock.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "tests/support/published_models.h"
#include "tests/ui/shown_snack_bar.h"

namespace quorvel {
namespace {

class RecordDockTest : public ::testing::Test {
protected:
    RecordDockTest() {
        // A child of the window, which owns it; its geometry is left to `showIn`, called before a
        // test clicks or reads.
        dock = new RecordDock(&models.window);
        models.window.show();
    }

    // The dock spans the window, as it does below the cards.
    void showIn(int windowWidth) {
        models.window.resize(windowWidth, 600);
        dock->setGeometry(0, 520, windowWidth, 72);
    }

    void addRows(std::size_t count) {
        for (std::size_t row = 0; row < count; ++row) {
            // A row without readings still counts, so no sensors are needed.
            models.recorder.addSnapshot(SnapshotRecord{std::chrono::system_clock::now(), {}});
        }
    }

    PublishedModels models{{.windowHost = true}};
    RecordDock* dock;
};

TEST_F(RecordDockTest, TextsCarryTheCountInEitherLanguageAndWidth) {
    // 719 and 720 lie on either side of the narrow limit: at 719 the badge goes and the button
    // drops its number, while the subtitle still tells the count of 2.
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
    for (const auto& testCase : cases) {
        // Without this, rows would pile up from case to case: the third would see 4 instead of 2.
        models.recorder.clear();
        addRows(testCase.rows);
        models.locale->setEnglish(testCase.english);
        showIn(testCase.width);
        EXPECT_EQ(dock->title(), testCase.english ? "Single snapshot" : "单次记录");
        EXPECT_EQ(dock->subtitle(), QString::fromUtf8(testCase.subtitle));
        EXPECT_EQ(dock->recordsButton().text(), QString::fromUtf8(testCase.records));
        EXPECT_EQ(dock->recordButton().text(), testCase.english ? "Record once" : "记录一次");
        EXPECT_EQ(dock->showsBadge(), testCase.badge) << testCase.width;
        EXPECT_EQ(dock->isNarrow(), testCase.width < RecordDock::narrowBelow);
    }
}

TEST_F(RecordDockTest, RecordOnceSaysWhatHappened) {
    showIn(1000);
    // Without sensors there is nothing to record, so the press has to say so and add no row.
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    EXPECT_EQ(shownSnackBarText(models.window), "还没有可记录的读数");
    EXPECT_TRUE(models.recorder.isEmpty());

    models.addDemoSensors(2);
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    EXPECT_EQ(shownSnackBarText(models.window), "已记录 2 组读数");
    EXPECT_EQ(dock->subtitle(), "已记录 2 组读数");

    models.locale->setEnglish(true);
    // The third press adds to the two made in Chinese. In English the bar and the subtitle word
    // the same count differently.
    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    EXPECT_EQ(shownSnackBarText(models.window), "Recorded 3 readings");
    EXPECT_EQ(dock->subtitle(), "3 snapshots recorded");
}

TEST_F(RecordDockTest, AFullRecorderSaysNothingWasRecordedAndWhy) {
    showIn(1000);
    models.addDemoSensors(1);
    // Fills the recorder to its limit, so the press is one too many: the size must stay and the
    // message must give the reason.
    addRows(DataRecorder::maxRecords);

    QTest::mouseClick(&dock->recordButton(), Qt::LeftButton);
    EXPECT_EQ(models.recorder.records().size(), DataRecorder::maxRecords);
    EXPECT_EQ(shownSnackBarText(models.window),
              "记录表已满（5000 组），本次未记录。请先导出 CSV 并清空记录。");
    EXPECT_EQ(dock->subtitle(), "已记录 5000 组读数");
}

}  // namespace
}  // namespace quorvel
